#pragma once

#include <map>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicTypeLocator.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Site.h"

/// Stands for the metadata index while it lives: it is made of pairs of a type and its package.
class FixedLocator : public NyxDicTypeLocator {
 public:
  FixedLocator(std::initializer_list<std::pair<const QAVUnicodeString, QAVUnicodeString>> packages)
      : _packages(packages) {
    theManager();
    theDictionary().lookup().setLocator(this);
  }
  ~FixedLocator() override { theDictionary().lookup().setLocator(nullptr); }

  bool isLoaded() const override { return !_packages.empty(); }
  QAVUnicodeString getPackageName(const QAVUnicodeString& typeName) const override {
    const auto found = _packages.find(typeName);
    return found == _packages.end() ? "" : found->second;
  }

 private:
  std::map<QAVUnicodeString, QAVUnicodeString> _packages;
};
