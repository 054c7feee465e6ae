#pragma once

// For use inside a scenario: elements, lists and written texts in forms that matchers compare and print.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"

using Texts = std::vector<std::string>;

/// Empty when the name is taken.
WEMIDicPackage_var createPackage(const char* name);
HRESULT removePackage(const char* name);

/// A child of a loaded package; empty when there is none.
WEMIDicElement_var elementNamed(const char* package, const char* name);

/// The implementation object behind a handle, for the operations that no interface has.
template <class Implementation, class Interface>
Implementation* implementationOf(const QAVHandle<Interface>& handle) {
  return mq::nyx_cast<Implementation*>(handle.get());
}

/// Takes the interface that an operation hands out through a pointer; empty when it hands out none.
///
///     auto comment = receive<WEMIDicComment>([&](auto out) { return element->GetComment(out); });
template <class Interface, class Call>
QAVHandle<Interface> receive(Call call) {
  Interface* received = nullptr;
  call(&received);
  return QAVHandle<Interface>::adopt(received);
}

/// A list of platform strings.
template <class List>
Texts textsOf(const List& list) {
  Texts texts;
  for (const auto& text : list) texts.push_back(text.str());
  return texts;
}

/// The name of the element or package behind an interface; empty for null.
std::string nameOf(const IUnknown* object);

/// The names behind a list of handles.
template <class Interface>
Texts namesOf(const QAVListVal<QAVHandle<Interface>>& handles) {
  Texts names;
  for (const auto& handle : handles) names.push_back(nameOf(handle.get()));
  return names;
}

/// The names behind a list of interface pointers, which are released and taken out of the list.
Texts takeNames(QAVListPtrIUnknown& interfaces);

/// What the element or package behind an interface writes into a cache, and into a package file.
std::string cacheTextOf(const IUnknown* object);
std::string xmlTextOf(const IUnknown* object);
