// Who sees an attribute, who may change it, and under which names.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"
#include "platform/knowledge/QAVHwoPLMDefinitions.h"

using namespace AttributeInternals;
using namespace AttributeWords;

namespace {

/// What follows from a protection.
struct Exposure {
  WEMDicPLMVISIBILITY visibility = WEMDicPLMVISIBILITY_UNDEF;
  WEMDicPLMEXPOSITION exposition = WEMDicPLMEXPOSITION_UNDEF;
  WEMDicPLMCLIENTEDITABILITY editability = WEMDicPLMCLIENTEDITABILITY_UNDEF;
  WEMDicCUSTOUSERACCESS widestCustoAccess = WEMDicCUSTOUSERACCESS_NONE;
};

constexpr Exposure exposureOf(int protection) {
  constexpr auto hidden = WEMDicPLMVISIBILITY_HIDDEN;
  constexpr auto editable = WEMDicPLMCLIENTEDITABILITY_EDITABLE;
  constexpr auto locked = WEMDicPLMCLIENTEDITABILITY_READONLY;
  constexpr auto readWrite = WEMDicCUSTOUSERACCESS_READWRITE;
  constexpr auto readOnly = WEMDicCUSTOUSERACCESS_READONLY;
  switch (protection) {
    case WEMDicPROTECTION_USER: return {WEMDicPLMVISIBILITY_VISIBLE, WEMDicPLMEXPOSITION_PUBLIC, editable, readWrite};
    case WEMDicPROTECTION_FREE: return {hidden, WEMDicPLMEXPOSITION_PUBLIC, editable, readWrite};
    case WEMDicPROTECTION_EXTERNAL: return {hidden, WEMDicPLMEXPOSITION_EXTERNAL, editable, readOnly};
    case WEMDicPROTECTION_EXTERNALIN: return {hidden, WEMDicPLMEXPOSITION_EXTERNAL, editable, readWrite};
    case WEMDicPROTECTION_EXTERNALRO: return {hidden, WEMDicPLMEXPOSITION_EXTERNAL, locked, readOnly};
    case WEMDicPROTECTION_INTERNAL: return {hidden, WEMDicPLMEXPOSITION_INTERNAL, editable};
    case WEMDicPROTECTION_INTERNALRO:
    case WEMDicPROTECTION_PRIVATE: return {hidden, WEMDicPLMEXPOSITION_INTERNAL, locked};
    default: return {};
  }
}

/// Gives a code that follows from the protection, and fails when it is the undefined one.
template <class Code>
HRESULT giveDefined(Code* out, Code code) {
  const HRESULT rc = give(out, code);
  return code == Code() ? E_FAIL : rc;
}

/// From the narrowest to the widest.
constexpr Word<WEMDicCUSTOUSERACCESS> kCustoAccesses[] = {
    {"None", WEMDicCUSTOUSERACCESS_NONE},
    {"ReadOnly", WEMDicCUSTOUSERACCESS_READONLY},
    {"ReadWrite", WEMDicCUSTOUSERACCESS_READWRITE},
};

constexpr Word<WEMDicSETONLYONCE> kSetOnlyOnce[] = {
    {"AtCreation", WEMDicSETONLYONCE_ATCREATION},
    {"Later", WEMDicSETONLYONCE_LATER},
};

/// The narrower of the accesses that two properties name. Saying nothing grants everything, and saying something
/// unknown grants nothing.
WEMDicCUSTOUSERACCESS declaredAccess(std::string_view custoAccess, std::string_view uiAccess) {
  if (custoAccess.empty() && uiAccess.empty()) return WEMDicCUSTOUSERACCESS_READWRITE;
  for (const auto& [word, access] : kCustoAccesses) {
    if (custoAccess == word || uiAccess == word) return access;
  }
  return WEMDicCUSTOUSERACCESS_NONE;
}

constexpr std::string_view kSecuredAttributes[] = {
    QAVHwoPLMDefinitions::Attribute_V_user,         QAVHwoPLMDefinitions::Attribute_owner,
    QAVHwoPLMDefinitions::Attribute_V_organization, QAVHwoPLMDefinitions::Attribute_organization,
    QAVHwoPLMDefinitions::Attribute_V_project,      QAVHwoPLMDefinitions::Attribute_project,
    QAVHwoPLMDefinitions::Attribute_V_maturity,     QAVHwoPLMDefinitions::Attribute_maturity,
};

template <std::size_t count>
bool isAmong(const std::string_view (&names)[count], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool isCoreType(const NyxDicObj* owner) {
  const auto* type = nyx_element_cast<NyxDicGenericWithAttributes>(owner);
  return type && type->isIRPC();
}

/// Whether the catalogue knows the attribute by its PLM name rather than by its own.
bool isLabelledByPLMName(const NyxDicAttribute& attribute) {
  return NyxDicLoadSwitches::get().mapAttribute && attribute.getPackageName() == SiteData::kAbstractPackage &&
         (attribute.name() == QAVHwoPLMDefinitions::Attribute_owner ||
          attribute.name() == QAVHwoPLMDefinitions::Attribute_originated);
}

}  // namespace

// Protection

HRESULT NyxDicAttribute::SetProtection(WEMDicPROTECTION protection) {
  _protection = protection;
  return S_OK;
}

HRESULT NyxDicAttribute::GetProtection(WEMDicPROTECTION* protection) const {
  return give(protection, WEMDicPROTECTION(effective()._protection));
}

bool NyxDicAttribute::isPublic() const {
  return _protection >= WEMDicPROTECTION_USER && _protection <= WEMDicPROTECTION_EXTERNALRO;
}

HRESULT NyxDicAttribute::SetOBRExposition(WEMDicOBREXPOSITION exposition) {
  _obrExposition = exposition;
  _isOBRExpositionDeclared = true;
  return S_OK;
}

HRESULT NyxDicAttribute::GetOBRExposition(WEMDicOBREXPOSITION* exposition) const {
  const NyxDicAttribute& source = effective();
  const bool isExposed = source.isPublic() && source._isOBRExpositionDeclared;
  return give(exposition, isExposed ? WEMDicOBREXPOSITION(source._obrExposition) : WEMDicOBREXPOSITION_L0);
}

HRESULT NyxDicAttribute::GetPLMVisibility(WEMDicPLMVISIBILITY* visibility) const {
  return giveDefined(visibility, exposureOf(effective()._protection).visibility);
}

HRESULT NyxDicAttribute::GetPLMExposition(WEMDicPLMEXPOSITION* exposition) const {
  return giveDefined(exposition, exposureOf(effective()._protection).exposition);
}

HRESULT NyxDicAttribute::GetPLMClientEditability(WEMDicPLMCLIENTEDITABILITY* editability) const {
  return giveDefined(editability, exposureOf(effective()._protection).editability);
}

// Access

HRESULT NyxDicAttribute::GetAccessMode(WEMDicACCESSMODE* mode) const { return give(mode, WEMDicACCESSMODE_READ); }

WEMDicCUSTOUSERACCESS NyxDicAttribute::GetCustoUserAccess() const {
  if (!isSimple()) {
    NYX_ERROR("Illegal call on element '" << GetXNLSTag() << "'");
    return WEMDicCUSTOUSERACCESS_NONE;
  }
  return std::min(declaredAccess(getPropertyValue("CustoUserAccess"), getPropertyValue("UIAccess")),
                  exposureOf(_protection).widestCustoAccess);
}

WEMDicSETONLYONCE NyxDicAttribute::GetSetOnlyOnceStatus() const {
  if (!isSimple()) return WEMDicSETONLYONCE_NO;
  return codeOf(kSetOnlyOnce, getPropertyValue("SetOnlyOnce")).value_or(WEMDicSETONLYONCE_NO);
}

unsigned char NyxDicAttribute::IsSecured(const WEMIDicClass*) const {
  return isAmong(kSecuredAttributes, name().view()) && isAmong(SiteData::kSecurityPackages, getPackageName().view());
}

// System attributes

bool NyxDicAttribute::isIRPC() const {
  const NyxDicObj* const owner = getOwnedBy();
  if (owner && isTypeKind(owner->kind())) return isCoreType(owner);
  if (owner) {
    NYX_ERROR("Unexpected method call for element " << getTypeAndName() << " owned by element "
                                                    << owner->getTypeAndName());
  } else {
    NYX_ERROR("getOwnedBy() failed for element " << getTypeAndName());
  }
  return false;
}

bool NyxDicAttribute::isSystemAttribute() const { return isIRPC() ? !isDeclared() : _isBasic; }

HRESULT NyxDicAttribute::IsSystemAttribute(unsigned char* isSystem) const {
  return give(isSystem, isSystemAttribute());
}

bool NyxDicAttribute::isVisibleInDefaultMask() const {
  return !isSystemAttribute() || _protection < WEMDicPROTECTION_INTERNAL;
}

// Names and labels

QAVUnicodeString NyxDicAttribute::AttributeNameForDML() const {
  const NyxDicObj* const owner = IsGlobal() ? nullptr : getOwnedBy();
  return owner ? owner->getName().asQUS() + "." + name().view() : Name();
}

QAVUnicodeString NyxDicAttribute::AttributeNameForDML_PLMQL() const {
  return isCoreType(getOwnedBy()) ? Name() : AttributeNameForDML();
}

HRESULT NyxDicAttribute::getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const {
  if (FAILED(checkSeenFrom(context))) return E_FAIL;
  const NyxDicObj* const owner = get_Class();
  const bool isInherited = context && context != owner;
  if (!owner) return NYX_ERROR("getOwnedBy() failed for element " << getTypeAndName());

  QAVUnicodeString key = Name();
  const HRESULT mapped = isLabelledByPLMName(*this) ? NyxDictionary::GetPLMAttributeName(Name(), key) : S_OK;
  tag = (isInherited ? context : owner)->GetNLSTag() + "." + key;
  CheckNLSTag(tag);
  return isInherited ? S_OK : mapped;
}
