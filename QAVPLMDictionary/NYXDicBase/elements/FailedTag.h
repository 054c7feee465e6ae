#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// How a `setAttribute` ends when it refuses an XML attribute: records the check error "FailedToProcessTag" on the
/// element, writes the error line, and gives `E_FAIL`.
HRESULT reportFailedTag(const NyxDicObj& element, std::string_view tag, std::string_view value);

/// How a `setAttribute` that checks its own work ends, given the result `rc` of reading the attribute. A failure goes
/// to `reportFailedTag`. An accepted attribute that `getAttribute` does not give back, as one that merely became a
/// property, writes an error line and stays a success.
HRESULT checkReadBack(const NyxDicElement& element, std::string_view tag, std::string_view value, HRESULT rc);
