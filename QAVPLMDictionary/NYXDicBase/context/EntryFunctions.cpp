#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/GetWEMIDicMgr.h"
#include "platform/system/QAVStackTrace.h"

namespace {

/// The totals of an entry function add up over the life of the process.
NyxDicTimedScope timeEntry(std::string_view label) {
  if (!NyxDicEnvVarMgr::getInstance().perfoTimer()) return {};
  return {label, "GetWEMIDicMgr", NyxDicTimedScope::Totals::Keep};
}

void reportAdminFailure(unsigned line, const QAVString& call) {
  QAVOmxTextStream text;
  text << line << "- *** ERROR *** WEMIDicMgr::" << call << " failed";
  writeLineToStandardOutput(text.view());
}

}  // namespace

HRESULT GetWEMIDicMgr(WEMIDicMgr** oMgr) { return oMgr ? NyxDicData::env().get_WEMIDicMgr(*oMgr) : E_INVALIDARG; }

HRESULT GetWEMIDicMgr(WEMIDicMgr_var& oMgr) {
  NYX_TRACER();
  const NyxDicTimedScope timed = timeEntry("GetWEMIDicMgr_byStream()");
  WEMIDicMgr* manager = nullptr;
  const HRESULT result = GetWEMIDicMgr(&manager);
  oMgr = WEMIDicMgr_var::adopt(manager);
  return NYX_RETURNS(result);
}

HRESULT GetWEMIDicMgr(const QAVString& iAdminName, WEMIDicMgr** oMgr, bool iBuildTime) {
  NYX_TRACER();
  const NyxDicTimedScope timed = timeEntry("GetWEMIDicMgr_byAdmin(" + iAdminName + ")");
  HRESULT result = GetWEMIDicMgr(oMgr);
  if (FAILED(result)) return NYX_RETURNS(result);
  result = (*oMgr)->LoadAdmin(iAdminName, /*loadPackages=*/true, iBuildTime);
  if (FAILED(result)) reportAdminFailure(__LINE__, "LoadAdmin(" + iAdminName + ")");
  return NYX_RETURNS(result);
}

HRESULT GetWEMIDicMgr(const QAVString& iAdminName, WEMIDicMgr** oMgr) {
  return GetWEMIDicMgr(iAdminName, oMgr, /*iBuildTime=*/false);
}

HRESULT GetWEMIDicMgr(const QAVString& iAdminName, const QAVString& iDirName, WEMIDicMgr** oMgr) {
  NYX_TRACER();
  const NyxDicTimedScope timed = timeEntry("GetWEMIDicMgr_byAdmin_2(" + iAdminName + ")");
  HRESULT result = GetWEMIDicMgr(oMgr);
  if (FAILED(result)) return NYX_RETURNS(result);
  result = (*oMgr)->LoadAdminFromDir(iAdminName, iDirName, /*loadPackages=*/true, /*failOnError=*/true);
  if (FAILED(result)) reportAdminFailure(__LINE__, "LoadAdminFromDir(" + iAdminName + "," + iDirName + ")");
  return NYX_RETURNS(result);
}

HRESULT GetWEMIDicMgr(const QAVUnicodeString&, WEMIDicMgr**) {
  NYX_ERROR("This interface was identified as useless... but maybe this was wrong.");
  QAVStackTrace().Print();
  return E_FAIL;
}

int IsIncrementalLoadingActive() { return NyxDicEnvVarMgr::getInstance().isIncrementalLoading(); }
