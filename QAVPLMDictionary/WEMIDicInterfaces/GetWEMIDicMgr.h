#pragma once

// The way into the library. Every call gives the manager of the process's one dictionary, with one reference for the
// caller; the first call creates that dictionary, which holds no package until one is asked for.

#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicMgr.h"
#include "platform/text/QAVString.h"
#include "platform/text/QAVUnicodeString.h"

HRESULT GetWEMIDicMgr(WEMIDicMgr_var& oMgr);
HRESULT GetWEMIDicMgr(WEMIDicMgr** oMgr);

/// Also loads an administration file and the packages that it names. When that fails, the failure is the result but
/// the caller still gets the manager, and must release it.
HRESULT GetWEMIDicMgr(const QAVString& iAdminName, WEMIDicMgr** oMgr, bool iBuildTime);
HRESULT GetWEMIDicMgr(const QAVString& iAdminName, WEMIDicMgr** oMgr);
/// The same for an administration file in a given directory.
HRESULT GetWEMIDicMgr(const QAVString& iAdminName, const QAVString& iDirName, WEMIDicMgr** oMgr);

/// Retired: always `E_FAIL`. An administration file is named by a `QAVString`.
HRESULT GetWEMIDicMgr(const QAVUnicodeString&, WEMIDicMgr** oMgr);

/// 1 when packages are loaded as they are needed, else 0.
extern "C" int IsIncrementalLoadingActive();
