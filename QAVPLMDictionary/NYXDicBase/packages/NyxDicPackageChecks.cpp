// The build-time checks of a package's own declaration. Each finding is a check error and an error line.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassOrExtension.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr std::string_view kNamespacesAcceptedAtBuildTime[] = {
    kCurrentModelNamespace, "VEVUrizozivadEzev",       "PLMDictionaryResources",
    "PLMDictionaryCusto",   "PLMDictionaryDeployment",
};

HRESULT checkNamespace(const NyxDicPackage& package) {
  const QAVUnicodeString& xmlns = package.getNamespace();
  if (std::ranges::count(kNamespacesAcceptedAtBuildTime, xmlns.view()) > 0) return S_OK;

  const QAVUnicodeString finding = "Invalid value '" + xmlns + "' for 'xmlns' tag in '" + package.GetXNLSTag() + "'.";
  if (std::ranges::count(SiteData::kPackagesOfAnyNamespace, package.name().view()) > 0) {
    NYX_TRACE(0, "--- WARNING --- " << finding);
    return S_OK;
  }
  logCheckError(package, "InvalidXsd", {xmlns});
  NYX_ERROR(finding);
  return NYX_ERROR("'" << package.getModelerType() << "' Package should now be NewTyping compliant, and refer to the '"
                       << kCurrentModelNamespace << "' xsd !");
}

HRESULT reportMissingTag(const NyxDicPackage& package, const char* tag) {
  logCheckError(package, "MissingTag", {tag});
  return NYX_ERROR("Tag '" << tag << "' is missing in the definiton of '" << package.GetXNLSTag() << "'.");
}

HRESULT checkUuid(const NyxDicPackage& package) {
  return package.isIRPC() && !package.isUuidExplicit() ? reportMissingTag(package, "Uuid") : S_OK;
}

/// A missing exposition is reported, but fails nothing.
HRESULT checkPackageExposition(const NyxDicPackage& package) {
  const NyxDicPackageDeclaration& declaration = package.declaration();
  const bool isDeclared = declaration.exposition != WEMDicCUSTOMEREXPOSITION_UNDEF && !declaration.isExpositionImplied;
  if (!package.IsDeployment() && !package.IsSpecialization()) {
    if (!isDeclared) reportMissingTag(package, kCustomerExpositionTag);
    return S_OK;
  }
  if (!isDeclared) return S_OK;
  logCheckError(package, "UselessTag", {kCustomerExpositionTag});
  return NYX_ERROR("Tag '" << kCustomerExpositionTag << "' is useless in the definiton of '" << package.GetXNLSTag()
                           << "'.");
}

HRESULT checkUseNames(const NyxDicPackage& package) {
  QAVListValQAVUnicodeString needed;
  QAVListValQAVUnicodeString declared;
  package.GetDirectPrereqPackageNames(needed);
  package.GetDeclaredPrereqPackageNames(declared);
  std::sort(needed.begin(), needed.end());
  std::sort(declared.begin(), declared.end());
  if (std::ranges::equal(needed, declared)) return S_OK;

  logCheckError(package, "InvalidValue", {"UseNames", concatNameList(needed)});
  return NYX_ERROR("The value of the tag 'UseNames' is missing or invalid in the definiton of '" << package.GetXNLSTag()
                                                                                                 << "'.");
}

}  // namespace

HRESULT NyxDicPackage::checkBuildTime() {
  if (getNamespace().empty()) {
    constexpr char kFinding[] = "_Namespace data member is NULL";
    logCheckError(*this, "InternalError", {kFinding});
    return NYX_ERROR(kFinding);
  }

  HRESULT result = checkNamespace(*this);
  if (isCurrentModel()) {
    for (const auto check : {checkUuid, checkPackageExposition, checkUseNames}) {
      if (FAILED(check(*this))) result = E_FAIL;
    }
    NYX_TRACE(1, "--- INFO --- The tag 'UseProcedures' of '" << GetXNLSTag() << "' is not verified");
  }

  QAVListPtrNyxDicObj types;
  getClasses(&types);
  for (NyxDicObj* type : types) {
    if (const HRESULT rc = nyx_element_cast<NyxDicClassOrExtension>(type)->checkBuildTime(); FAILED(rc)) result = rc;
  }
  return result;
}
