#pragma once

#include <array>
#include <string_view>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicADMINTYPE.h"

/// The element names of the administration format, in the order of `WEMDicADMINTYPE`.
inline constexpr std::array<std::string_view, WEMDicADMINTYPE_EXTERNSITE + 1> kAdminTags = {
    "PROJECT",
    "ENVIRONMENT",
    "ENVIRONMENT.DOMAIN",
    "ENVIRONMENT.DOMAIN.AUTHORING",
    "ENVIRONMENT.DOMAIN.USABLE",
    "DATARDB",
    "DOMAIN",
    "BUSINESSDOMAIN",
    "SERVER",
    "DATASERVER",
    "VAULTSERVER",
    "LOCALSITE",
    "EXTERNSITE"};

inline constexpr std::string_view kAdminRootTag = "AdminObjects";
inline constexpr std::string_view kAdminCacheIdTag = "CacheId";
inline constexpr char kAdminExtension[] = "adm";

/// `WEMDicADMINTYPE_UNDEF` for any other name.
constexpr WEMDicADMINTYPE adminTypeOfTag(std::string_view tag) {
  for (std::size_t type = 0; type < kAdminTags.size(); ++type) {
    if (kAdminTags[type] == tag) return static_cast<WEMDicADMINTYPE>(type);
  }
  return WEMDicADMINTYPE_UNDEF;
}

/// The servers and the other sites, which a file may describe and the dictionary has no use for.
constexpr bool isIgnoredAdminType(WEMDicADMINTYPE type) {
  return type == WEMDicADMINTYPE_SERVER || type == WEMDicADMINTYPE_DATASERVER || type == WEMDicADMINTYPE_VAULTSERVER ||
         type == WEMDicADMINTYPE_EXTERNSITE;
}

/// An attribute that is accepted and has no effect: it is neither stored nor cached.
constexpr bool isIgnoredAdminAttribute(WEMDicADMINTYPE type, std::string_view name) {
  switch (type) {
    case WEMDicADMINTYPE_DATARDB: return name == "AliasName" || name == "OwnerDico" || name == "DataServer";
    case WEMDicADMINTYPE_BUSINESSDOMAIN: return name == "Editor" || name == "NyxoraFlag" || name == "DataModeler";
    case WEMDicADMINTYPE_DOMAIN: return name == "Visible";
    default: return false;
  }
}
