#pragma once

// What the tests of extensions, volatile attributes and disciplines ask of the model, for use inside a scenario.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicTypeLocator.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

inline WEMIDicExtension_var extensionNamed(const char* name) {
  WEMIDicExtension_var extension;
  theManager()->GetExtension(name, extension, false);
  return extension;
}

inline Texts scopesOf(const char* extension) {
  QAVListValWEMIDicElement_var scopes;
  extensionNamed(extension)->GetScopes(scopes);
  return namesOf(scopes);
}

inline Texts extensionsOf(const char* className) {
  QAVListValWEMIDicExtension_var extensions;
  classNamed(className)->GetExtensions(extensions);
  return namesOf(extensions);
}

/// Stands in for the metadata index, for as long as it lives: every type but "Unindexed" is in the package "Late".
class LateIndex : public NyxDicTypeLocator {
 public:
  LateIndex() { theDictionary().lookup().setLocator(this); }
  ~LateIndex() override { theDictionary().lookup().setLocator(nullptr); }

  bool isLoaded() const override { return true; }
  QAVUnicodeString getPackageName(const QAVUnicodeString& type) const override {
    return type == "Unindexed" ? "" : "Late";
  }
};
