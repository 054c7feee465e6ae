// The yes-or-no questions that a NyxDicGenericClass answers, and its core type.

#include <algorithm>
#include <array>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// Indexed by `WEMDicRIDIZOZTYPE`.
constexpr std::array<std::string_view, 7> kRIDIzozTypeNames = {
    "", "RIDIzozInstance", "RIDIzozRepInstance", "RIDIzozReference", "RIDIzozRepReference", "PLMPort", "PLMConnection",
};

// The position in the table is the enum value: "RIDIzozReference" is found at index 3 and answers
// WEMDicRIDIZOZTYPE(3). The names and the enumerators must therefore stay in the same order. An
// empty name matches entry 0, and an unknown one runs to the end of the table.
WEMDicRIDIZOZTYPE ridizozTypeNamed(const NyxDicIdentificator& name) {
  const auto found = std::ranges::find(kRIDIzozTypeNames, name.view());
  return found == kRIDIzozTypeNames.end() ? WEMDicRIDIZOZTYPE_NONE
                                          : WEMDicRIDIZOZTYPE(found - kRIDIzozTypeNames.begin());
}

}  // namespace

// Like the two questions after it, this is answered by the package of the class; a class without a
// package answers false to all three.
unsigned char NyxDicGenericClass::IsCusto() const {
  const NyxDicPackage* package = getPackage();
  return package && package->IsCusto();
}

unsigned char NyxDicGenericClass::IsDeployment() const {
  const NyxDicPackage* package = getPackage();
  return package && package->IsDeployment();
}

unsigned char NyxDicGenericClass::IsSpecialization() const {
  const NyxDicPackage* package = getPackage();
  return package && package->IsSpecialization();
}

unsigned char NyxDicGenericClass::IsSpecializable() const { return _Specializable || isAlwaysSpecializable(); }

// Climbs to the nearest class, itself included, whose answer is explicit or already computed, and
// takes that answer. Where no class has one, `source` ends null and the answer is false.
unsigned char NyxDicGenericClass::IsCustomerExtensible() {
  NyxDicGenericClass* source = this;
  while (source && !source->_CustomerExtensibleExplicit && !source->_CustomerExtensibleComputed) {
    source = source->getSuperGenericClass();
  }
  const bool isExtensible = source && source->_CustomerExtensible;
  // Every class passed on the way keeps the answer, so that its next question ends at once. With C
  // explicit and extensible above B above A, asking A marks B and A as computed and leaves C
  // untouched. If `source` is null, the whole chain up to the root is marked as not extensible.
  for (NyxDicGenericClass* level = this; level != source; level = level->getSuperGenericClass()) {
    level->_CustomerExtensible = isExtensible;
    level->_CustomerExtensibleComputed = true;
  }
  return isExtensible;
}

// The value of the property is not looked at: S_OK from the lookup alone makes the answer true.
// Any other code is handed on with `isCBP` false.
HRESULT NyxDicGenericClass::IsCBP(unsigned char& isCBP) const {
  isCBP = false;
  if (kind() != WEMDicCLASS) return E_FAIL;
  QAVUnicodeString value;
  const HRESULT rc = getPropertyValue("CBP", value, false);
  isCBP = rc == S_OK;
  return rc;
}

HRESULT NyxDicGenericClass::GetOBRDerivable(WEMDicOBRDERIVABLE* derivable) const {
  if (!derivable) return E_FAIL;
  *derivable = _OBRDerivable ? WEMDicOBRDERIVABLE_YES : WEMDicOBRDERIVABLE_NO;
  return S_OK;
}

HRESULT NyxDicGenericClass::SetOBRDerivable(WEMDicOBRDERIVABLE derivable) {
  // Any value but WEMDicOBRDERIVABLE_YES is stored as no, so the getter has just two answers.
  _OBRDerivable = derivable == WEMDicOBRDERIVABLE_YES;
  return S_OK;
}

HRESULT NyxDicGenericClass::GetOBRExposition(WEMDicOBREXPOSITION* exposition) const {
  if (!exposition) return E_FAIL;
  // For these two modeler types a declared exposition is not reported. Elsewhere an undeclared one
  // reads as WEMDicOBREXPOSITION_L0, so WEMDicOBREXPOSITION_UNDEF comes only with S_FALSE.
  if (const auto type = modelerType(); type == NyxDicModelerType::Abstract || type == NyxDicModelerType::Core) {
    *exposition = WEMDicOBREXPOSITION_UNDEF;
    return S_FALSE;
  }
  *exposition = declaredOBRExposition() == WEMDicOBREXPOSITION_UNDEF ? WEMDicOBREXPOSITION_L0 : declaredOBRExposition();
  return S_OK;
}

HRESULT NyxDicGenericClass::SetOBRExposition(WEMDicOBREXPOSITION exposition) {
  // Kept in a signed char, so enumerators have to fit in its range.
  _OBRExposition = static_cast<signed char>(exposition);
  _OBRExpositionExplicitlyDefined = true;
  return S_OK;
}

NyxDicNature NyxDicGenericClass::GetNature() const {
  // The specialization test has the last word: a package that is both still gives Standard, as
  // does a class without a package.
  return IsCusto() && !IsSpecialization() ? NyxDicNature::Customization : NyxDicNature::Standard;
}

unsigned char NyxDicGenericClass::GetAbstractStatus() const {
  // Deployment and derivability only cancel the first condition. The delegated class, or one whose
  // "Deprecated" property is "Yes", counts as abstract whatever they say.
  const bool isAbstract = (IsAbstract() && !IsDeployment() && !IsOBRDerivable()) ||
                          name() == SiteData::kDelegatedClass || getPropertyValue("Deprecated", false) == "Yes";
  NYX_TRACE(2, "this='" << GetXNLSTag() << "', jyrAbstract=" << (isAbstract ? "true" : "false"));
  return isAbstract;
}

// Core types

WEMDicRIDIZOZTYPE NyxDicGenericClass::getRIDIzozType() const {
  // The class itself comes first and the nearest core name wins, so a class derived from
  // "RIDIzozReference" answers with that type, even at several levels below it.
  for (const NyxDicGenericWithAttributes* level = this; level; level = level->superElement()) {
    if (const auto type = ridizozTypeNamed(level->name()); type != WEMDicRIDIZOZTYPE_NONE) return type;
  }
  return WEMDicRIDIZOZTYPE_NONE;
}

QAVUnicodeString NyxDicGenericClass::getRIDIzozTypeName() const {
  return QAVUnicodeString(kRIDIzozTypeNames[getRIDIzozType()]);
}

HRESULT NyxDicGenericClass::GetRIDIzozTypeName(QAVUnicodeString& name) const {
  name = getRIDIzozTypeName();
  return name.empty() ? E_FAIL : S_OK;
}

// Looks at the name of this class alone, whereas `getRIDIzozType` also accepts a core type among
// the supers.
unsigned char NyxDicGenericClass::isRIDIzozType() const { return ridizozTypeNamed(name()) != WEMDicRIDIZOZTYPE_NONE; }

HRESULT NyxDicGenericClass::GetRIDIzozType(unsigned char* isCoreType) const {
  if (!isCoreType) return E_FAIL;
  *isCoreType = isRIDIzozType();
  return S_OK;
}
