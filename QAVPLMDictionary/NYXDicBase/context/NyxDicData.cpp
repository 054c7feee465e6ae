#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"

#include <clocale>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheReader.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicCommand.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicProvider_ABC.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTraceConfig.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicMgr.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVMsgCatalog.h"
#include "platform/system/QAVProcess.h"

namespace {

/// Builds the context when the library is loaded, and lets go of the dictionary at the latest when it is unloaded.
struct ProcessContextLifetime {
  ProcessContextLifetime() { NyxDicData::env(); }
  ~ProcessContextLifetime() { exit_flush(0); }
};
const ProcessContextLifetime processContextLifetime;

void keepErrorForCrashReport(std::string_view text) {
  if (NyxDicAbendInfo* events = NyxDicAbendInfo::active()) events->AddAbendInfo(QAVUnicodeString(text), true);
}

}  // namespace

NyxDicData& NyxDicData::env() {
  // Never destroyed: elements that outlive the library's static objects still ask whether the process is exiting.
  static NyxDicData& context = *new NyxDicData;
  return context;
}

NyxDicData::NyxDicData() : _decimalPoint(std::localeconv()->decimal_point, 1) {
  NyxDicTraceConfig::get().setErrorListener(keepErrorForCrashReport);
  NyxDicAbendInfo::setReportSizeSource([] { return NyxDicEnvVarMgr::getInstance().abendInfoSize(); });
  QAVMsgCatalog::AddInstalledDirectory("QAVPLMDictionary");
}

int NyxDicData::loadedMetadataLogLevel() const { return NyxDicTraceConfig::get().loadedMetadataLogLevel(); }

int NyxDicData::loadedAdminLogLevel() const { return NyxDicTraceConfig::get().loadedAdminLogLevel(); }

int NyxDicData::adminTraceLevel() const { return NyxDicTraceConfig::get().adminTraceLevel(); }

NyxDictionary* NyxDicData::getDictionary() {
  if (!_dictionary && std::exchange(_mayCreateDictionary, false)) adopt(new NyxDictionary(/*fromFactory=*/false));
  return _dictionary;
}

HRESULT NyxDicData::createDictionary(NyxDictionary*& oDictionary, NyxDicProvider_ABC& iProvider) {
  const bool isNew = !_dictionary;
  if (isNew) adopt(new NyxDictionary(/*fromFactory=*/true));
  oDictionary = _dictionary;
  // The mark comes before the load, since a caller's stream may ask for the dictionary that it is filling.
  if (std::exchange(_hasProviderRun, true) && !isNew) return S_OK;

  _dictionary->disableAdmin();
  const HRESULT rc = iProvider.load(*_dictionary);
  if (FAILED(rc)) NYX_ERROR((isNew ? "NyxDicTstProvider" : "NyxDicProvider---") << "::load() failed !");
  return rc;
}

void NyxDicData::adopt(NyxDictionary* dictionary) {
  _dictionary = dictionary;
  QAVCallOnExit(exit_flush, 1);
}

NyxDictionary& NyxDicData::getDictionaryImplByUsingGlobalVariable() const {
  if (!_dictionary) QAVTerminate("The dictionary is used while the process holds none.");
  return *_dictionary;
}

HRESULT NyxDicData::get_WEMIDicMgr(WEMIDicMgr*& oMgr) {
  const bool becameBatchTool = noteApplicationName();

  oMgr = nullptr;
  void* manager = nullptr;
  const HRESULT result = getDictionary() ? _dictionary->QueryInterface(IID_WEMIDicMgr, &manager) : E_FAIL;
  if (FAILED(result)) {
    NYX_ERROR((_dictionary ? "QueryInterface(WEMIDicMgr...) failed !" : "getDictionary() failed !"));
    NYX_ERROR("rc=" << getHResultLabel(result));
    return result;
  }
  oMgr = static_cast<WEMIDicMgr*>(manager);

  if (_isFirstCall) NyxDicCommand::subscribe();
  if (followLogin(becameBatchTool) && !_dictionary->isCacheCompletelyLoaded()) _dictionary->loadTheEntireCache();
  _isFirstCall = false;
  return result;
}

bool NyxDicData::noteApplicationName() {
  const QAVUnicodeString& name = QAVHost::current().applicationName;
  if (name == _lastApplicationName) return false;
  const bool wasNameless = _lastApplicationName.empty();
  _lastApplicationName = name;
  return wasNameless && (name.Compare("QAVBATCHSTARTER") || name.Compare("QAVUTIL"));
}

bool NyxDicData::followLogin(bool becameBatchTool) {
  if (_wasLoginTimeAtLastCall == _isLoginTime && !becameBatchTool) return false;
  _wasLoginTimeAtLastCall = _isLoginTime;
  const NyxDicEnvVarMgr& settings = NyxDicEnvVarMgr::getInstance();
  return !_isFirstCall && settings.isIncrementalLoading() && (settings.loadEntireCacheOnceIdle() || becameBatchTool);
}

void NyxDicData::endLogin() {
  if (!std::exchange(_isLoginTime, false)) return;
  // The next start then has at once whatever this login had to load on demand.
  if (!_dictionary || !_dictionary->cacheReader().hasOutgrownStarterStream()) return;
  const HRESULT rc = _dictionary->buildMetadataStarterStream(/*iFromCurrentMemoryContent=*/true);
  NYX_TRACE(1, "rc[buildMetadataStarterStream]=" << getHResultLabel(rc));
}

void NyxDicData::Flush() {
  if (!_dictionary) return;
  if (NyxDicEnvVarMgr::getInstance().isTestToolMode()) _dictionary->Flush();
  std::exchange(_dictionary, nullptr)->Release();
}

int exit_flush(int code) {
  NyxDicData& context = NyxDicData::env();
  context._isExitTime = true;
  context.Flush();
  return code;
}
