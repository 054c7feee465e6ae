#pragma once

// The words by which package files spell the codes of an attribute, for reading and for writing.

#include <optional>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

namespace AttributeWords {

template <class Code>
struct Word {
  std::string_view text;
  Code code;
};

inline constexpr Word<WEMDicPROTECTION> kProtections[] = {
    {"User", WEMDicPROTECTION_USER},
    {"Free", WEMDicPROTECTION_FREE},
    {"External", WEMDicPROTECTION_EXTERNAL},
    {"ExternalIN", WEMDicPROTECTION_EXTERNALIN},
    {"ExternalRO", WEMDicPROTECTION_EXTERNALRO},
    {"Internal", WEMDicPROTECTION_INTERNAL},
    {"InternalRO", WEMDicPROTECTION_INTERNALRO},
    {"Private", WEMDicPROTECTION_PRIVATE},
};

inline constexpr Word<WEMDicOBREXPOSITION> kOBRExpositions[] = {
    {"L0", WEMDicOBREXPOSITION_L0},
    {"L1", WEMDicOBREXPOSITION_L1},
};

inline constexpr Word<WEMDicCOLLECTION> kCollections[] = {
    {"Array", WEMDicCOLLECTION_ARRAY},
    {"Bag", WEMDicCOLLECTION_BAG},
    {"List", WEMDicCOLLECTION_LIST},
    {"Set", WEMDicCOLLECTION_SET},
};

inline constexpr Word<WEMDicSCOPE> kScopes[] = {
    {"Internal", WEMDicSCOPE_INTERNAL},
    {"External", WEMDicSCOPE_EXTERNAL},
    {"Vault", WEMDicSCOPE_VAULT},
    {"Path", WEMDicSCOPE_PATH},
};

inline constexpr Word<WEMDicSEMANTICS> kSemantics[] = {
    {"Unknown", WEMDicSEMANTICS_UNKNOWN},
    {"Reference", WEMDicSEMANTICS_REFERENCE},
    {"Composition", WEMDicSEMANTICS_COMPOSITION},
};

inline constexpr Word<WEMDicACCESSMODE> kAccessModes[] = {
    {"None", WEMDicACCESSMODE_NONE},
    {"Read", WEMDicACCESSMODE_READ},
    {"Write", WEMDicACCESSMODE_WRITE},
    {"ReadWrite", WEMDicACCESSMODE_READWRITE},
};

/// The target of a relationship that may point to any class.
inline constexpr std::string_view kAnyObject = "AnyObject";

/// The code that a text spells exactly, if any.
template <class Code, std::size_t count>
std::optional<Code> codeOf(const Word<Code> (&words)[count], std::string_view text) {
  for (const Word<Code>& word : words) {
    if (nyxIsSameText(word.text, text)) return word.code;
  }
  return std::nullopt;
}

/// The word for a code, or else `fallback`.
template <class Code, std::size_t count>
constexpr std::string_view wordOf(const Word<Code> (&words)[count], int code, std::string_view fallback = {}) {
  for (const Word<Code>& word : words) {
    if (word.code == code) return word.text;
  }
  return fallback;
}

/// Any other spelling means no.
constexpr bool isYes(std::string_view text) { return text == "Yes"; }
constexpr std::string_view yesOrNo(bool flag) { return flag ? "Yes" : "No"; }

}  // namespace AttributeWords
