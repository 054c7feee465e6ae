#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"

class NyxDicExtension;
class NyxDictionary;

/// Tells from the loaded model which extensions apply to a type.
///
/// It lists the extensions once, at the first question that finds some, and does not see those that are loaded later.
/// Only the removal of one that it knows makes it list them again.
class NyxDicUsableExtensions {
 public:
  explicit NyxDicUsableExtensions(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// Appends an extension's name once for each of its scopes that is the type or one of its supers.
  HRESULT appendNamesFor(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names);
  void forget() { _ListOfAllExtensions.clear(); }

 private:
  void listExtensionsIfNeeded();

  NyxDictionary& _dictionary;
  std::vector<NyxDicLink<NyxDicExtension>> _ListOfAllExtensions;
};
