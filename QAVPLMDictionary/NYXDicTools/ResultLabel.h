#pragma once

#include "platform/component/HRESULT.h"
#include "platform/text/QAVString.h"

/// The name of a result in traces: "S_OK", "S_FALSE", "E_NOTIMPL", "E_FAIL" or "E_INVALIDARG". Any other gives "?",
/// and its number is traced.
QAVString getHResultLabel(HRESULT result);
