/*
 * Translates between exposition words and enumerators, and settles an exposure query as far as a
 * declared value can. The parser compares with what `customerExpositionWord` returns, so each word
 * is spelled in one place.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

std::optional<WEMDicCUSTOMEREXPOSITION> parseCustomerExposition(std::string_view word) {
  // Only expositions in this list can be parsed. The comparison is exact, so "programmer" in lower
  // case gives no value.
  for (const auto exposition : {WEMDicCUSTOMEREXPOSITION_NONE, WEMDicCUSTOMEREXPOSITION_PROGRAMMER}) {
    if (word == customerExpositionWord(exposition)) return exposition;
  }
  return std::nullopt;
}

std::string_view customerExpositionWord(WEMDicCUSTOMEREXPOSITION exposition) {
  switch (exposition) {
    case WEMDicCUSTOMEREXPOSITION_NONE: return "None";
    case WEMDicCUSTOMEREXPOSITION_PROGRAMMER: return "Programmer";
    default: return {};
  }
}

std::optional<HRESULT> answerByDeclaredExposition(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose,
                                                  WEMDicCUSTOMEREXPOSITION exposition, unsigned char& isExposed) {
  // Set before any return, so that only the Programmer case leaves it true.
  isExposed = false;
  if (purpose != WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE) {
    NYX_WARNING("Unknown value for input argument WEMDicCUSTOMEREXPOSITIONPURPOSE iPurpose=" << purpose);
    return S_FALSE;
  }
  switch (exposition) {
    case WEMDicCUSTOMEREXPOSITION_UNDEF: return std::nullopt;
    case WEMDicCUSTOMEREXPOSITION_NONE: return S_OK;
    case WEMDicCUSTOMEREXPOSITION_PROGRAMMER: isExposed = true; return S_OK;
    default: return E_FAIL;
  }
}
