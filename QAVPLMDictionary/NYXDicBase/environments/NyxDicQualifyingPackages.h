#pragma once

#include "platform/collections/QAVLists.h"

class NyxDicPackage;
class NyxHashList;

/// The names of the loaded packages that are authoring, and of those that are usable, in order of loading. The first
/// answer that is not empty is kept for good, whatever is loaded or removed afterwards.
class NyxDicQualifyingPackages {
 public:
  explicit NyxDicQualifyingPackages(const NyxHashList& loadedPackages) : _loadedPackages(loadedPackages) {}

  const QAVListValQAVUnicodeString& authoring();
  const QAVListValQAVUnicodeString& usable();

 private:
  const QAVListValQAVUnicodeString& fillOnce(QAVListValQAVUnicodeString& names,
                                             bool (NyxDicPackage::*qualifies)() const);

  const NyxHashList& _loadedPackages;
  QAVListValQAVUnicodeString _authoringPackageNames;
  QAVListValQAVUnicodeString _usablePackageNames;
};
