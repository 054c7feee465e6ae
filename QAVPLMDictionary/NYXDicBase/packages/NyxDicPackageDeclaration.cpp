#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageDeclaration.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr char kBelongsToModelerTag[] = "BelongsToModeler";
constexpr char kUseNamesTag[] = "UseNames";
constexpr char kUseProceduresTag[] = "UseProcedures";
constexpr char kUseScopesTag[] = "UseScopes";

constexpr std::string_view kVersion2Namespaces[] = {
    "VEVUrizozivadEzevV2",
    "PLMDictionaryAbstractV2",
    "PLMDictionaryTopV2",
    "PLMDictionaryCustoV2",
};

/// The names that a list tag gives. They become file names, to which the loader adds the extension: hence no dot.
std::optional<QAVListValQAVUnicodeString> parsePackageNames(const char* tag, std::string_view value) {
  if (value.find('.') == std::string_view::npos) return parseNameList(value);
  NYX_ERROR("Invalid format for '" << tag << "' tag: dot is not allowed");
  return std::nullopt;
}

/// Stops at the first name that is refused; those before it stay queued.
template <class Queue>
HRESULT queueEach(const NyxDicPackage& package, const QAVListValQAVUnicodeString& names, Queue queue) {
  NyxDictionary* dictionary = package.dictionary();
  if (!dictionary) return E_FAIL;
  for (const QAVUnicodeString& name : names) {
    if (const HRESULT rc = queue(*dictionary, name); FAILED(rc)) return rc;
  }
  return S_OK;
}

}  // namespace

int NyxDicPackageDeclaration::modelVersion() const {
  return std::count(std::begin(kVersion2Namespaces), std::end(kVersion2Namespaces), xmlNamespace.view()) ? 2 : 1;
}

std::string_view NyxDicPackageDeclaration::writtenNamespace(NyxDicModelerType modelerType) const {
  return xmlNamespace.empty() ? defaultNamespace(modelerType) : xmlNamespace.view();
}

std::optional<HRESULT> NyxDicPackageDeclaration::read(NyxDicPackage& package, std::string_view tag,
                                                      std::string_view value) {
  if (tag == kUseNamesTag) return readUseNames(package, value);
  if (tag == kUseScopesTag) return readUseScopes(package, value);
  if (tag == kUseProceduresTag) return readUseProcedures(package, value);
  if (tag == kCustomerExpositionTag) {
    exposition = parseCustomerExposition(value).value_or(exposition);
    return S_OK;
  }
  if (tag == kBelongsToModelerTag) {
    belongsToModeler.assign(value);
    return S_OK;
  }
  return std::nullopt;
}

HRESULT NyxDicPackageDeclaration::readUseNames(NyxDicPackage& package, std::string_view value) {
  const auto names = parsePackageNames(kUseNamesTag, value);
  if (!names) return E_FAIL;

  // The two packages at the root of the IRPC model stay in it whatever they use.
  if (package.name() != SiteData::kAbstractPackage && package.name() != SiteData::kCorePackage)
    isIRPC = !names->Locate(QAVUnicodeString(SiteData::kNonIRPCRootPackage));
  return queueEach(package, *names, [&](NyxDictionary& dictionary, const QAVUnicodeString& name) {
    return dictionary.addPendingUseNames(&package, name);
  });
}

HRESULT NyxDicPackageDeclaration::readUseScopes(NyxDicPackage& package, std::string_view value) const {
  if (!takesScopes(package.modelerType()))
    return NYX_ERROR("Illegal tag '" << kUseScopesTag << "' is used in '" << package.GetXNLSTag() << "'");
  const auto names = parsePackageNames(kUseScopesTag, value);
  if (!names) return E_FAIL;

  return queueEach(package, *names, [&](NyxDictionary& dictionary, const QAVUnicodeString& name) {
    return dictionary.addPendingUseScopes(&package, name);
  });
}

HRESULT NyxDicPackageDeclaration::readUseProcedures(NyxDicPackage& package, std::string_view value) {
  const auto names = parsePackageNames(kUseProceduresTag, value);
  if (!names) return E_FAIL;

  useProcedures.assign(value);
  return queueEach(package, *names, [](NyxDictionary& dictionary, const QAVUnicodeString& name) {
    return dictionary.addProcedurePackageToBeLoaded(name + kProcedureFileEnding);
  });
}

std::optional<HRESULT> NyxDicPackageDeclaration::get(std::string_view tag, QAVUnicodeString& value) const {
  if (tag == kUseNamesTag || tag == kUseScopesTag) return E_FAIL;
  if (tag == kBelongsToModelerTag) {
    value = belongsToModeler;
  } else if (tag == kUseProceduresTag) {
    value = useProcedures;
  } else if (tag == kCustomerExpositionTag) {
    value.assign(customerExpositionWord(exposition));
    if (value.empty()) value = exposition == WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY ? "ProgrammerOnly" : "Unknown";
  } else {
    return std::nullopt;
  }
  return S_OK;
}

void NyxDicPackageDeclaration::list(NyxDicXMLAttributes& attributes, std::string_view packageName,
                                    NyxDicModelerType modelerType, std::vector<QAVUnicodeString> prerequisites) const {
  const auto addUnlessEmpty = [&](std::string_view tag, std::string_view value) {
    if (!value.empty()) attributes.add(tag, value);
  };

  // Reading "UseNames" back is what restores `isIRPC`.
  if (!isIRPC && packageName != SiteData::kNonIRPCRootPackage)
    prerequisites.emplace_back(SiteData::kNonIRPCRootPackage);
  std::sort(prerequisites.begin(), prerequisites.end());
  prerequisites.erase(std::unique(prerequisites.begin(), prerequisites.end()), prerequisites.end());

  if (modelerType != NyxDicModelerType::Unknown) attributes.add("ModelerType", modelerTypeName(modelerType));
  addUnlessEmpty(kBelongsToModelerTag, belongsToModeler);
  if (!isCustomization(modelerType) && modelerType != NyxDicModelerType::Deployment)
    addUnlessEmpty("ModelerName", modelerName);
  if (modelerType != NyxDicModelerType::Custo)
    addUnlessEmpty(kCustomerExpositionTag, customerExpositionWord(exposition));
  addUnlessEmpty(kUseNamesTag, concatNameList(QAVListValQAVUnicodeString(std::move(prerequisites))));
  addUnlessEmpty(kUseProceduresTag, useProcedures);
}

void NyxDicPackageDeclaration::listScopes(NyxDicXMLAttributes& attributes, NyxDicModelerType modelerType,
                                          const QAVListValQAVUnicodeString& scopes) const {
  // A reader of the current model refuses the tag.
  if (scopes.empty() || !takesScopes(modelerType)) return;
  attributes.add(kUseScopesTag, concatNameList(scopes));
}
