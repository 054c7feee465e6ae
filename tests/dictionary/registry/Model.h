#pragma once

// Builds small models through the implementation classes, inside a scenario.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "platform/component/QAVRef.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace model {

/// A uuid whose bytes all have one value.
inline QAVDbBinary uuidOf(unsigned char value) {
  QAVUuid::Bytes bytes;
  bytes.fill(value);
  return QAVDbBinary(QAVUuid(bytes));
}

inline NyxDicPackage& addPackage(const QAVString& name, const QAVDbBinary& uuid = {}) {
  NyxDicPackage* package = nullptr;
  EXPECT_EQ(theDictionary().createPackage(&name, &uuid, package), S_OK);
  return *package;
}

inline NyxDicClass& addClass(NyxDicPackage& package, const QAVString& name, const QAVDbBinary& uuid = {}) {
  NyxDicClass* created = nullptr;
  EXPECT_EQ(package.createClass(&name, &uuid, &created), S_OK);
  return *created;
}

inline NyxDicEnum* addEnum(NyxDicPackage& package, const QAVString& name) {
  NyxDicEnum* created = nullptr;
  EXPECT_EQ(package.createEnum(&name, nullptr, &created), S_OK);
  return created;
}

inline NyxDicAttribute* addSimple(NyxDicClass& owner, const QAVString& name, const QAVDbBinary& uuid = {}) {
  NyxDicAttribute* created = nullptr;
  EXPECT_EQ(owner.createSimple(&name, &uuid, &created), S_OK);
  return created;
}

/// A bare element of any kind, which is all that the registry looks at. Its package does not list it.
inline NyxDicObj* addBare(NyxDicPackage& package, WEMDicTYPE kind, const char* name) {
  return NyxDicObjCreate<NyxDicNamed>(NyxDicIdentity(name), package, kind);
}

/// The label tags of the elements behind a list of interfaces, which are released.
inline Texts takeLabels(QAVListPtrIUnknown& interfaces) {
  Texts labels;
  for (IUnknown* element : interfaces) {
    labels.push_back(static_cast<NyxDicObj*>(element->GetImpl())->GetNLSTag().str());
    element->Release();
  }
  return labels;
}

inline int occurrences(const std::string& text, std::string_view piece) {
  int count = 0;
  for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

}  // namespace model
