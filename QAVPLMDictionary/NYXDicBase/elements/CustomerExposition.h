#pragma once

// What every kind that declares a "CustomerExposition" has in common.

#include <optional>
#include <string_view>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/ElementEnumerations.h"
#include "platform/component/HRESULT.h"

inline constexpr char kCustomerExpositionTag[] = "CustomerExposition";

/// The exposition that a package file can declare: "None" or "Programmer".
std::optional<WEMDicCUSTOMEREXPOSITION> parseCustomerExposition(std::string_view word);

/// The word that `parseCustomerExposition` reads back; empty for an exposition that has none.
std::string_view customerExpositionWord(WEMDicCUSTOMEREXPOSITION exposition);

/// The answer of `IsExposedForPurpose` as far as the purpose and a declared exposition settle it. No value, with
/// `isExposed` false, when nothing is declared: each kind then has its own rule.
std::optional<HRESULT> answerByDeclaredExposition(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose,
                                                  WEMDicCUSTOMEREXPOSITION exposition, unsigned char& isExposed);
