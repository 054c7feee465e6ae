/*
 * Fills the name lists once, at construction, from environment variables, settings files and site
 * defaults. Each step fills its own member and reads none of the others, so the steps share
 * nothing but the dictionary path. Where a list has several sources, the steps differ in how they
 * combine them: some take the first source that answers, others add to or subtract from what is
 * there.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/SettingsTextFile.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/text/QAVToken.h"

NyxDicStartupLists::NyxDicStartupLists(const QAVUnicodeString& dictionaryPath) {
  InitPackagesToBeChecked(dictionaryPath);
  for (const QAVUnicodeString& name : parseNameList(variableValue("NYXDIC_TrackPackage"))) {
    _trackThesePackages.insert(name);
  }
  setUnactivatedApplServicesFromEnv();
  InitLoadEntireCacheWhenLoadingThesePackages(dictionaryPath);
  InitResourcePackageNames(dictionaryPath);
  InitStarterPackagesNames(dictionaryPath);
}

void NyxDicStartupLists::InitPackagesToBeChecked(const QAVUnicodeString& dictionaryPath) {
  const QAVUnicodeString list = variableValue("NYXDIC_CheckIntegrityMetadataList");
  if (list.empty()) return;

  // Entries may be given as file names: "A.metadata" is filed as "A", the form that
  // `isToBeChecked` is asked about.
  for (const QAVUnicodeString& name : parseNameList(mq::string_algo::remove(list, ".metadata"))) {
    _packagesToBeChecked.insert(name);
  }
  // The exemptions are taken out after every name is in, so they win over the variable. Without
  // the variable there is nothing to exempt, and the file is not read.
  const SettingsTextFile exempt("NoBuildTimeCheck.txt", dictionaryPath, SettingsTextFile::PathStyle::Bare);
  for (const QAVUnicodeString& name : exempt.entries()) _packagesToBeChecked.erase(name);
}

void NyxDicStartupLists::setUnactivatedApplServicesFromEnv() {
  const QAVUnicodeString list = variableValue("NYXDIC_DeactivateServicesNames");
  if (list.empty()) return;

  // With one more comma every piece ends in one, the empty piece after a trailing comma too.
  for (QAVToken pieces(list + ","); !pieces.atEnd();) {
    // Blanks stay part of the name: "A, B" gives "A" and " B", and the second does not match a
    // service called "B".
    const QAVUnicodeString name = pieces.GetNextToken(",");
    NYX_TRACE(2, "Unactivate Application Service : " << name);
    _unactivatedApplServices.insert(name);
  }
}

void NyxDicStartupLists::InitLoadEntireCacheWhenLoadingThesePackages(const QAVUnicodeString& dictionaryPath) {
  const SettingsTextFile file("LoadEntireCacheWhenLoadingThesePackages.txt", dictionaryPath);
  for (const QAVUnicodeString& name : file.entries()) _loadEntireCacheWhenLoadingThesePackages.insert(name);

  // This package is added to those of the file, and only when all three conditions hold: the one
  // application, incremental loading, and a process that is not interactive.
  const auto& settings = NyxDicEnvVarMgr::getInstance();
  if (settings.applicationName() == SiteData::kApplicationThatLoadsAllInBatch && settings.isIncrementalLoading() &&
      !settings.isInteractive()) {
    _loadEntireCacheWhenLoadingThesePackages.insert(QAVUnicodeString(SiteData::kRelationEnumsPackage));
  }
}

void NyxDicStartupLists::InitResourcePackageNames(const QAVUnicodeString& dictionaryPath) {
  for (const char* name : {"ListDictionaryResourcesRQT.txt", "ListDictionaryResources.txt"}) {
    // A file without entries passes the turn to the next name. A failed read ends the search
    // instead, so the general list does not silently stand in for a first file that could not be
    // read.
    const SettingsTextFile file(name, dictionaryPath, SettingsTextFile::PathStyle::Bare);
    _resourcePackageNames = QAVListValQAVUnicodeString(file.entries());
    if (file.hasFailed() || !_resourcePackageNames.empty()) return;
  }
}

// The load switch wins outright, and then the file is not even opened.
void NyxDicStartupLists::InitStarterPackagesNames(const QAVUnicodeString& dictionaryPath) {
  _starterPackageNames = NyxDicLoadSwitches::get().starterPackages;
  if (!_starterPackageNames.empty()) return;

  const SettingsTextFile file("InitStarterPackageNames.txt", dictionaryPath);
  // The default is only for a file that is not found. One that is found but has no entries leaves
  // the list empty. In the default case the loop below adds nothing, because a missing file has no
  // entries.
  if (!file.isFound()) _starterPackageNames.assign(SiteData::kDefaultStarterPackages);
  for (const QAVUnicodeString& name : file.entries()) _starterPackageNames += name + ";";
}
