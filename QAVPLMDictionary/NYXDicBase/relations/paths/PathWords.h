#pragma once

// The words by which package files spell the codes of paths and path types.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"

namespace PathWords {

using AttributeWords::Word;

/// A path or a path type cannot be declared with the other protections of an attribute.
inline constexpr Word<WEMDicPROTECTION> kProtections[] = {
    {"Free", WEMDicPROTECTION_FREE},
    {"External", WEMDicPROTECTION_EXTERNAL},
    {"Internal", WEMDicPROTECTION_INTERNAL},
};

inline constexpr Word<WEMDicSYNCHROSENSITIVITY> kSynchroSensitivities[] = {
    {"None", WEMDicSYNCHROSENSITIVITY_NONE},
    {"Last", WEMDicSYNCHROSENSITIVITY_LAST},
    {"PathAndLast", WEMDicSYNCHROSENSITIVITY_PATHANDLAST},
};

inline constexpr Word<WEMDicORIENTATION> kOrientations[] = {
    {"Neutral", WEMDicORIENTATION_NEUTRAL},
    {"In", WEMDicORIENTATION_IN},
    {"Out", WEMDicORIENTATION_OUT},
    {"InOut", WEMDicORIENTATION_INOUT},
};

/// An XML attribute of a path type, and its value when it is not declared.
struct Characteristic {
  std::string_view tag;
  std::string_view defaultValue;
};

/// Those that are left out of what is written while they have that value, in the order of writing.
inline constexpr Characteristic kOptionalCharacteristics[] = {
    {"AdaptativeToMinor", "No"}, {"RerouteOnEffectivityChange", "No"}, {"SynchroSensitivity", "None"},
    {"Orientation", "Neutral"},  {"Protection", "External"},
};

}  // namespace PathWords
