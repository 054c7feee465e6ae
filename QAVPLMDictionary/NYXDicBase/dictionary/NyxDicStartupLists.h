#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"

/// The lists of names that an installation gives at start-up, in text files along the dictionary path and in
/// environment variables. They never change afterwards.
class NyxDicStartupLists {
 public:
  /// A file that is missing has no entries; one that cannot be read has none either, and is reported.
  explicit NyxDicStartupLists(const QAVUnicodeString& dictionaryPath);

  /// "ListDictionaryResourcesRQT.txt", else "ListDictionaryResources.txt": the packages loaded before any other.
  const QAVListValQAVUnicodeString& resourcePackageNames() const { return _resourcePackageNames; }
  /// `NYXDIC_StarterPackages`, else "InitStarterPackageNames.txt", else the site's default; separated by ";".
  const QAVUnicodeString& starterPackageNames() const { return _starterPackageNames; }
  /// Those names are the word that stands for every package of the cache.
  bool startsWithEntireCache() const { return _starterPackageNames == "TheEntireCache"; }

  /// "LoadEntireCacheWhenLoadingThesePackages.txt": a request for this package loads every available one.
  bool loadsEverything(std::string_view package) const {
    return _loadEntireCacheWhenLoadingThesePackages.contains(package);
  }
  /// `NYXDIC_TrackPackage`: the search for this package's file is traced with the call stack.
  bool isTracked(std::string_view package) const { return _trackThesePackages.contains(package); }
  /// `NYXDIC_CheckIntegrityMetadataList`, without those of "NoBuildTimeCheck.txt".
  bool isToBeChecked(std::string_view package) const { return _packagesToBeChecked.contains(package); }
  /// `NYXDIC_DeactivateServicesNames`, cut at commas and not trimmed.
  bool isDeactivated(std::string_view service) const { return _unactivatedApplServices.contains(service); }

 private:
  using Names = NyxOrderedSet<QAVUnicodeString>;

  void InitPackagesToBeChecked(const QAVUnicodeString& dictionaryPath);
  void setUnactivatedApplServicesFromEnv();
  void InitLoadEntireCacheWhenLoadingThesePackages(const QAVUnicodeString& dictionaryPath);
  void InitResourcePackageNames(const QAVUnicodeString& dictionaryPath);
  void InitStarterPackagesNames(const QAVUnicodeString& dictionaryPath);

  QAVListValQAVUnicodeString _resourcePackageNames;
  QAVUnicodeString _starterPackageNames;
  Names _loadEntireCacheWhenLoadingThesePackages;
  Names _trackThesePackages;
  Names _packagesToBeChecked;
  Names _unactivatedApplServices;
};
