#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"

#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/TextFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVPath.h"

namespace {

constexpr char kSettingsFileName[] = "QAVPLMDictionarySettings.txt";

/// Sets `flag` from a yes or a no in any case. False, with `flag` untouched, for any other text.
bool readBoolean(std::string_view text, bool& flag) {
  const QAVUnicodeString word = mq::string_algo::lower(text);
  const bool isYes = word == "yes" || word == "true" || word == "1";
  if (!isYes && word != "no" && word != "false" && word != "0") return false;
  flag = isYes;
  return true;
}

bool interpretValueAsBoolean(const QAVUnicodeString& value, bool fallback) {
  bool flag = fallback;
  if (!readBoolean(value, flag)) NYX_ERROR("Unexpected value '" << value << "'");
  return flag;
}

void overrideFromVariable(const char* variable, bool& flag) {
  const QAVUnicodeString value = variableValue(variable);
  if (!value.empty() && !readBoolean(value, flag)) NYX_ERROR("Unable to process " << variable << "='" << value << "'");
}

bool isOnUnlessRefused(const char* variable) {
  const QAVUnicodeString value = variableValue(variable);
  bool flag = true;
  if (!value.empty() && !readBoolean(value, flag)) {
    NYX_ERROR("Illegal setting: " << variable << "='" << value << "'. Setting is ignored...");
  }
  return flag;
}

}  // namespace

// Never destroyed: the settings are still asked while the dictionary is flushed at exit.
const NyxDicEnvVarMgr& NyxDicEnvVarMgr::create() { return *new NyxDicEnvVarMgr; }

NyxDicEnvVarMgr::NyxDicEnvVarMgr()
    : _applicationName(mq::string_algo::upper(QAVGetAppName())),
      _outputDirectory(outputDirectoryFromEnvironment()),
      _metadataCheckHelpAddress(SiteData::kMetadataCheckHelpAddress),
      _isInteractive(!_applicationName.empty() && !QAVSysGetBatchMode() && !isVariableSet("PWX_RQT_IN")),
      _isTestToolMode(isVariableSet("PWX_RQT_IN") || isVariableSet("PWX_RQT_OUT")) {
  readSettingsFile();
  overrideFromVariable("HWO_INCREMENTAL_DICO", _incrementalLoadingRequested);
  overrideFromVariable("NYXDIC_CacheNLSValue", _cacheNLSValue);
  _processDecimalPointInDefaultValue = isOnUnlessRefused("NYXDIC_ProcessDecimalPointInDefaultValue");
  _processDecimalPointInAuthorizedValues = isOnUnlessRefused("NYXDIC_ProcessDecimalPointInAuthorizedValues");
}

void NyxDicEnvVarMgr::readSettingsFile() {
  const QAVUnicodeString searchPath = variableValue("QAVDictionaryPath");
  const QAVUnicodeString path = QAVFindPath(kSettingsFileName, searchPath);
  if (path.empty()) {
    const bool namesNoDirectory = QAVSplitPathList(searchPath).empty();
    NYX_ERROR("QAVFindPath('" << kSettingsFileName << "', '" << searchPath << "') failed !"
                              << (namesNoDirectory ? ": " : "") << (namesNoDirectory ? kNoDictionaryPath : ""));
    return;
  }
  QAVUnicodeString text;
  const TextFileStatus status = readTextFile(path, text);
  if (status == TextFileStatus::CannotOpen) NYX_ERROR("QAVFOpen('" << path << "') failed !");
  if (status == TextFileStatus::CannotRead) NYX_ERROR("QAVFRead('" << path << "') failed !");

  using mq::string_algo::trim;
  for (const QAVUnicodeString& line : settingLines(text)) {
    const std::size_t equals = line.view().find('=');
    if (equals == std::string_view::npos ||
        !applySetting(trim(line.view().substr(0, equals)), trim(line.view().substr(equals + 1)))) {
      NYX_ERROR("Unable to process setting '" << line << "' read from '" << path << "' !");
    }
  }
}

/// False for a line that is refused and has not been reported.
bool NyxDicEnvVarMgr::applySetting(const QAVUnicodeString& key, const QAVUnicodeString& value) {
  if (key == "IncrementalLoading") return readBoolean(value, _incrementalLoadingRequested);
  if (key == "LoadEntireCacheOnceIdle") return readBoolean(value, _loadEntireCacheOnceIdle);
  if (key == "CacheNLSValue") return readBoolean(value, _cacheNLSValue);
  if (key == "IsMetadataCacheEnabled") {
    _isMetadataCacheEnabled = interpretValueAsBoolean(value, _isMetadataCacheEnabled);
    return true;
  }
  if (key == "IsAdminCacheEnabled") {
    _isAdminCacheEnabled = interpretValueAsBoolean(value, false);
    return true;
  }
  if (key == "MetadataCheckHelpAddress") {
    if (value.empty()) return false;
    _metadataCheckHelpAddress = value;
    return true;
  }
  int size = 0;
  if (key != "AbendInfoSize" || !value.ConvertToNum(&size) || size == 0) return false;
  _abendInfoSize = size;
  return true;
}
