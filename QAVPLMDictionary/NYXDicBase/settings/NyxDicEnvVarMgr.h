#pragma once

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "platform/text/QAVUnicodeString.h"

/// The settings of the process, built at their first use and never changed: the defaults, overridden by the file
/// "QAVPLMDictionarySettings.txt" on `QAVDictionaryPath`, overridden by the environment.
///
/// Where a comment names only a variable, the setting is on when that variable is defined, whatever its value. The
/// switches that are read while the library loads are in `NyxDicLoadSwitches`.
class NyxDicEnvVarMgr {
 public:
  /// Safe to call from any thread, and until the very end of the process.
  static const NyxDicEnvVarMgr& getInstance() {
    static const NyxDicEnvVarMgr& instance = create();
    return instance;
  }

  NyxDicEnvVarMgr(const NyxDicEnvVarMgr&) = delete;
  NyxDicEnvVarMgr& operator=(const NyxDicEnvVarMgr&) = delete;

  // The process

  /// The host's name in upper case.
  const QAVUnicodeString& applicationName() const { return _applicationName; }
  /// `PWX_RQT_OUT`, else `QAVTemp`, else the platform's temporary directory.
  const QAVUnicodeString& outputDirectory() const { return _outputDirectory; }
  /// The host has a name, is not in batch mode, and `PWX_RQT_IN` is not set.
  bool isInteractive() const { return _isInteractive; }
  /// `PWX_RQT_IN` or `PWX_RQT_OUT`.
  bool isTestToolMode() const { return _isTestToolMode; }
  /// Key `AbendInfoSize`, 300 by default: the length of the text handed to a crash report.
  int abendInfoSize() const { return _abendInfoSize; }

  // Loading and caches

  /// Key `IncrementalLoading`, overridden by `HWO_INCREMENTAL_DICO`; off by default.
  bool isIncrementalLoadingRequested() const { return _incrementalLoadingRequested; }
  /// Incremental loading is active: it is requested, or `NYXDIC_TSTProviderIncrementalLoading` is set.
  bool isIncrementalLoading() const { return _incrementalLoadingRequested || _providerIncrementalLoading; }
  /// One cache stream per package: incremental loading is requested, or `NYXDIC_BuildStreamCacheByPackage` is set.
  bool buildStreamCacheByPackage() const { return _incrementalLoadingRequested || _buildStreamCacheByPackage; }
  /// One stream for the whole cache: the opposite of `buildStreamCacheByPackage`.
  bool buildCompleteStream() const { return !buildStreamCacheByPackage(); }
  /// Key `LoadEntireCacheOnceIdle`; on by default.
  bool loadEntireCacheOnceIdle() const { return _loadEntireCacheOnceIdle; }
  /// Key `IsMetadataCacheEnabled`; on by default.
  bool isMetadataCacheEnabled() const { return _isMetadataCacheEnabled; }
  /// Key `IsAdminCacheEnabled`; on by default.
  bool isAdminCacheEnabled() const { return _isAdminCacheEnabled; }
  /// Key `CacheNLSValue`, overridden by `NYXDIC_CacheNLSValue`; on by default: translated labels are cached.
  bool cacheNLSValue() const { return _cacheNLSValue; }
  /// `NYXDIC_ProcessDecimalPointInDefaultValue`; on unless it says no.
  bool processDecimalPointInDefaultValue() const { return _processDecimalPointInDefaultValue; }
  /// `NYXDIC_ProcessDecimalPointInAuthorizedValues`; on unless it says no.
  bool processDecimalPointInAuthorizedValues() const { return _processDecimalPointInAuthorizedValues; }
  /// `NYXDIC_BuildStreamCacheWhileParsing`.
  bool buildStreamCacheWhileParsing() const { return _buildStreamCacheWhileParsing; }
  /// `NYXDIC_BuildStreamCacheWhileParsingForDebug`.
  bool buildStreamCacheWhileParsingForDebug() const { return _buildStreamCacheWhileParsingForDebug; }
  /// `NYXDIC_PREREQ_PACKAGES_NOLOAD`: prerequisite packages are not loaded.
  bool prereqPackagesNoLoad() const { return _prereqPackagesNoLoad; }
  /// `NYXDIC_SolveRefByName`: references are resolved by name.
  bool solveRefByName() const { return _solveRefByName; }
  /// `NYXDIC_IsIRPC_fromPackage`.
  bool isIRPCFromPackage() const { return _isIRPCFromPackage; }

  // Checks

  /// `NYXDIC_BUILDTIME`.
  bool isBuildTime() const { return _isBuildTime; }
  /// `NYXDIC_REMEMBER_checkBuildTime`.
  bool rememberCheckBuildTime() const { return _rememberCheckBuildTime; }
  /// `NYXDIC_CheckAllERPackages`: every package is checked.
  bool checkAllERPackages() const { return _checkAllERPackages; }
  /// `NYXDIC_TrackObsoleteTag`: obsolete tags are reported.
  bool trackObsoleteTag() const { return _trackObsoleteTag; }
  /// `NYXDIC_ExtendedValidCharacters_ForName`.
  bool extendedValidCharactersForName() const { return _extendedValidCharactersForName; }

  // Writing

  /// `NYXDIC_forgetEscapeNameToXML`: names are written to XML as they are.
  bool forgetEscapeNameToXML() const { return _forgetEscapeNameToXML; }
  /// `NYXDIC_BuildNlsResourceFileWithTag`.
  bool buildNlsResourceFileWithTag() const { return _buildNlsResourceFileWithTag; }

  // Reports

  /// Key `MetadataCheckHelpAddress`: the page that the heading of the HTML report of the metadata check links to.
  const QAVUnicodeString& metadataCheckHelpAddress() const { return _metadataCheckHelpAddress; }

  // Diagnostics

  /// `NYXDIC_LOG_LOADED_METADATA`: its number is `NyxDicData::loadedMetadataLogLevel`.
  bool logLoadedMetadata() const { return _logLoadedMetadata; }
  /// `NYXDIC_EnablePrintCallStack`.
  bool enablePrintCallStack() const { return _enablePrintCallStack; }
  /// `NYXDIC_DumpCheckError`.
  bool dumpCheckError() const { return _dumpCheckError; }
  /// `NYXDIC_DumpDefaultMask`.
  bool dumpDefaultMask() const { return _dumpDefaultMask; }
  /// `NYXDIC_DumpAdminAfterParsing`.
  bool dumpAdminAfterParsing() const { return _dumpAdminAfterParsing; }
  /// `NYXDIC_PerfoTimer`: public calls are timed.
  bool perfoTimer() const { return _perfoTimer; }
  /// `NYXDIC_DumpPerfoTimers`.
  bool dumpPerfoTimers() const { return _dumpPerfoTimers; }
  /// `NYXDIC_DumpPerfoLoadStream`.
  bool dumpPerfoLoadStream() const { return _dumpPerfoLoadStream; }
  /// `NYXDIC_DumpPerfoLoadCache`.
  bool dumpPerfoLoadCache() const { return _dumpPerfoLoadCache; }
  /// `NYXDIC_DumpPerfoBuildStreamCache`.
  bool dumpPerfoBuildStreamCache() const { return _dumpPerfoBuildStreamCache; }
  /// `NYXDIC_DumpPerfoBuildMetadataIndex`.
  bool dumpPerfoBuildMetadataIndex() const { return _dumpPerfoBuildMetadataIndex; }
  /// `NYXDIC_DumpPerfoTimerGetNLSValue`.
  bool dumpPerfoTimerGetNLSValue() const { return _dumpPerfoTimerGetNLSValue; }

 private:
  NyxDicEnvVarMgr();
  static const NyxDicEnvVarMgr& create();

  void readSettingsFile();
  bool applySetting(const QAVUnicodeString& key, const QAVUnicodeString& value);

  QAVUnicodeString _applicationName;
  QAVUnicodeString _outputDirectory;
  QAVUnicodeString _metadataCheckHelpAddress;
  int _abendInfoSize = 300;
  bool _isInteractive = false;
  bool _isTestToolMode = false;
  bool _incrementalLoadingRequested = false;
  bool _loadEntireCacheOnceIdle = true;
  bool _isMetadataCacheEnabled = true;
  bool _isAdminCacheEnabled = true;
  bool _cacheNLSValue = true;
  bool _processDecimalPointInDefaultValue = true;
  bool _processDecimalPointInAuthorizedValues = true;

  const bool _providerIncrementalLoading = isVariableSet("NYXDIC_TSTProviderIncrementalLoading");
  const bool _buildStreamCacheByPackage = isVariableSet("NYXDIC_BuildStreamCacheByPackage");
  const bool _buildStreamCacheWhileParsing = isVariableSet("NYXDIC_BuildStreamCacheWhileParsing");
  const bool _buildStreamCacheWhileParsingForDebug = isVariableSet("NYXDIC_BuildStreamCacheWhileParsingForDebug");
  const bool _prereqPackagesNoLoad = isVariableSet("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  const bool _solveRefByName = isVariableSet("NYXDIC_SolveRefByName");
  const bool _isIRPCFromPackage = isVariableSet("NYXDIC_IsIRPC_fromPackage");
  const bool _isBuildTime = isVariableSet("NYXDIC_BUILDTIME");
  const bool _rememberCheckBuildTime = isVariableSet("NYXDIC_REMEMBER_checkBuildTime");
  const bool _checkAllERPackages = isVariableSet("NYXDIC_CheckAllERPackages");
  const bool _trackObsoleteTag = isVariableSet("NYXDIC_TrackObsoleteTag");
  const bool _extendedValidCharactersForName = isVariableSet("NYXDIC_ExtendedValidCharacters_ForName");
  const bool _forgetEscapeNameToXML = isVariableSet("NYXDIC_forgetEscapeNameToXML");
  const bool _buildNlsResourceFileWithTag = isVariableSet("NYXDIC_BuildNlsResourceFileWithTag");
  const bool _logLoadedMetadata = isVariableSet("NYXDIC_LOG_LOADED_METADATA");
  const bool _enablePrintCallStack = isVariableSet("NYXDIC_EnablePrintCallStack");
  const bool _dumpCheckError = isVariableSet("NYXDIC_DumpCheckError");
  const bool _dumpDefaultMask = isVariableSet("NYXDIC_DumpDefaultMask");
  const bool _dumpAdminAfterParsing = isVariableSet("NYXDIC_DumpAdminAfterParsing");
  const bool _perfoTimer = isVariableSet("NYXDIC_PerfoTimer");
  const bool _dumpPerfoTimers = isVariableSet("NYXDIC_DumpPerfoTimers");
  const bool _dumpPerfoLoadStream = isVariableSet("NYXDIC_DumpPerfoLoadStream");
  const bool _dumpPerfoLoadCache = isVariableSet("NYXDIC_DumpPerfoLoadCache");
  const bool _dumpPerfoBuildStreamCache = isVariableSet("NYXDIC_DumpPerfoBuildStreamCache");
  const bool _dumpPerfoBuildMetadataIndex = isVariableSet("NYXDIC_DumpPerfoBuildMetadataIndex");
  const bool _dumpPerfoTimerGetNLSValue = isVariableSet("NYXDIC_DumpPerfoTimerGetNLSValue");
};
