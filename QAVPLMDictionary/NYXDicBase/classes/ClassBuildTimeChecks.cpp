// The build-time checks of classes and extensions. Each finding is a check error and an error line.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassDetails.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The braces run the checks in order, each whatever those before it have found.
HRESULT failIfAnyFails(std::initializer_list<HRESULT> results) {
  return std::ranges::any_of(results, [](HRESULT rc) { return FAILED(rc); }) ? E_FAIL : S_OK;
}

void logConflict(const char* errorId, const char* tag, const NyxDicObj& type, const NyxDicObj& other) {
  logCheckError(type, errorId, {tag, type.GetXNLSTag(), other.GetXNLSTag()});
}

QAVUnicodeString inconsistencyText(const char* tag, const NyxDicObj& type, const NyxDicObj& other) {
  return QAVUnicodeString("Inconsistent ") + tag + " declaration between " + type.GetXNLSTag() + " and " +
         other.GetXNLSTag();
}

HRESULT reportInconsistency(const char* tag, const NyxDicObj& type, const NyxDicObj& other) {
  logConflict("InconsistentDeclaration", tag, type, other);
  return NYX_ERROR(inconsistencyText(tag, type, other));
}

// Classes and extensions

HRESULT checkTypeExposition(const NyxDicGenericClass& type) {
  const NyxDicPackage* package = type.getPackage();
  if (!package || !package->isCurrentModel()) return S_OK;

  constexpr auto& tag = kCustomerExpositionTag;
  const WEMDicCUSTOMEREXPOSITION own = type.customerExposition();
  if (package->IsSpecialization() || package->IsDeployment()) {
    if (own == WEMDicCUSTOMEREXPOSITION_UNDEF) return S_OK;
    logCheckError(type, "UselessTag", {tag});
    return NYX_ERROR("Tag '" << tag << "' is invalid or useless in the definiton of '" << type.GetXNLSTag() << "'.");
  }
  if (own == WEMDicCUSTOMEREXPOSITION_UNDEF) {
    logCheckError(type, "MissingTag", {tag});
    return NYX_ERROR("The '" << tag << "' tag is missing in the definiton of '" << type.GetXNLSTag() << "'.");
  }

  const auto needed = own == WEMDicCUSTOMEREXPOSITION_PROGRAMMER ? own : WEMDicCUSTOMEREXPOSITION_NONE;
  if (package->declaration().exposition >= needed) return S_OK;
  if (!type.isFromDiscipline()) return reportInconsistency(tag, type, *package);
  NYX_WARNING(" " << inconsistencyText(tag, type, *package));
  return S_OK;
}

HRESULT checkCustomerExtensible(NyxDicGenericClass& type) {
  if (type.IsCustomerExtensible()) return S_OK;
  for (NyxDicGenericClass* super = type.getSuperGenericClass(); super; super = super->getSuperGenericClass()) {
    if (!super->IsCustomerExtensible()) continue;
    logConflict("InconsistentDeclaration", "CustomerExtensible", type, *super);
    return NYX_ERROR(type.GetXNLSTag() << " cannot be declared CustomerExtensible=\"No\" because the super "
                                       << super->GetXNLSTag() << " is declared CustomerExtensible=\"Yes\"");
  }
  return S_OK;
}

HRESULT checkDerivation(const NyxDicGenericClass& type) {
  const NyxDicGenericClass* super = type.getSuperGenericClass();
  if (!super || super->IsCusto()) return S_OK;

  const auto refuse = [&](const char* errorId, const char* reason) {
    logConflict(errorId, "SuperName", type, *super);
    return NYX_ERROR("'" << type.GetXNLSTag() << "' cannot declare SuperName=\"" << super->name()
                         << "\" because the super '" << super->GetXNLSTag() << "' is not " << reason);
  };
  if (type.IsSpecialization() || type.IsDeployment()) {
    if (super->IsDeployment() || super->IsSpecializable()) return S_OK;
    return refuse("IllegalSpecialization", R"(declared Specializable="Yes")");
  }
  if (!type.IsCusto() || super->IsOBRDerivable()) return S_OK;
  return refuse("IllegalCustomization",
                R"(derivable (either tag OBRDerivable="Yes", or <Property Name="DMCDerivable" Value="Yes"/>))");
}

HRESULT checkOwnSimples(const NyxDicGenericClass& type) {
  QAVListPtrNyxDicObj simples;
  type.getSimples(simples, /*inherited=*/false);
  HRESULT result = S_OK;
  for (const NyxDicObj* simple : simples) {
    const auto* attribute = nyx_element_cast<NyxDicAttribute>(simple);
    if (attribute && FAILED(attribute->checkBuildTime())) result = E_FAIL;
  }
  return result;
}

// Classes only

/// Null, with an error line, for a method that realizes none.
const NyxDicEmofElement* methodTypeOf(const NyxDikMethod& method, const NyxDicClass& owner) {
  NyxDicEmofElement* methodType = nullptr;
  if (SUCCEEDED(method.getRealizeMethodType(&methodType)) && methodType) return methodType;
  NYX_ERROR("this='" << owner.GetXNLSTag() << "': getRealizeMethodType failed for '" << method.GetXNLSTag() << "'");
  return nullptr;
}

HRESULT checkExportScope(const NyxDicClass& type) {
  constexpr char kExportScope[] = "ExportScope";
  for (const NyxDikMethod* method : type.methods().as<NyxDikMethod>()) {
    const NyxDicEmofElement* methodType = methodTypeOf(*method, type);
    if (!methodType) return E_FAIL;
    if (methodType->getName() == kExportScope) return S_OK;
  }
  if (std::ranges::count(SiteData::kPackagesWithoutExportScope, type.GetPackageName().view()) > 0) return S_OK;
  logCheckError(type, "MissingMethodElement", {kExportScope});
  return NYX_ERROR("Missing 'Method/RealizeMethodType' declarations dealing with MethodType '"
                   << kExportScope << "' are missing in the definiton of '" << type.GetXNLSTag() << "'.");
}

/// A discipline class does as its super does without saying so.
HRESULT warnOfUselessMethods(const NyxDicClass& type) {
  for (const NyxDikMethod* method : type.methods().as<NyxDikMethod>()) {
    if (method->implementationType() != NyxDicImplementationType::AsFather) continue;
    const NyxDicEmofElement* methodType = methodTypeOf(*method, type);
    if (!methodType) return E_FAIL;
    NYX_TRACE(
        0, "*** WARNING *** '"
               << type.GetXNLSTag() << "': the declaration of Method '" << methodType->getName()
               << "' with ImplementationType 'AsFather' is now useless, because Class is declared Discipline=\"Yes\"");
  }
  return S_OK;
}

HRESULT checkMethods(const NyxDicClass& type) {
  if (type.IsCusto() || type.IsDeployment()) return S_OK;
  return type.IsDiscipline() ? warnOfUselessMethods(type) : checkExportScope(type);
}

HRESULT checkDisciplineAsSuper(const NyxDicClass& type) {
  const NyxDicGenericClass* super = type.getSuperGenericClass();
  if (!super || !super->IsDiscipline() || type.IsDiscipline() || type.IsSpecialization()) return S_OK;
  logConflict("IllegalSpecialization_1", "SuperName", type, *super);
  return NYX_ERROR("'" << type.GetXNLSTag() << "' cannot inherit from '" << super->GetXNLSTag() << "' because '"
                       << type.name() << "' is not a Specialization Class and '" << super->name()
                       << "' is declared Discipline=\"Yes\"");
}

HRESULT checkStructured(const NyxDicClass& type, std::optional<bool> declaredValue) {
  constexpr char kTag[] = "Structured";
  if (!declaredValue) return S_OK;
  if (type.getRIDIzozType() != WEMDicRIDIZOZTYPE_CONNECTION) {
    logCheckError(type, "InvalidTag", {kTag});
    return NYX_ERROR("Using the '" << kTag << "' tag in the definiton of '" << type.GetXNLSTag()
                                   << "' is invalid because it does not inherit from '"
                                   << SiteData::CoreTypes::kConnection << "'");
  }

  const NyxDicClassOrExtension* super = type.RealSuperClass();
  if (!super) {
    NYX_ERROR("GetSuperClass() failed for '" << type.GetXNLSTag() << "'");
    return S_OK;
  }
  return !*declaredValue && super->IsStructuredConnection() ? reportInconsistency(kTag, type, *super) : S_OK;
}

}  // namespace

HRESULT NyxDicClassOrExtension::checkBuildTime() {
  const HRESULT result =
      failIfAnyFails({checkNameUniqueness(), checkTypeExposition(*this), checkCustomerExtensible(*this),
                      checkDerivation(*this), checkOwnSimples(*this)});
  if (!volatiles().empty())
    NYX_TRACE(0, "--- INFO --- The Volatile attributes of '" << GetXNLSTag() << "' are not checked");
  return result;
}

HRESULT NyxDicClass::checkBuildTime() {
  return failIfAnyFails({NyxDicClassOrExtension::checkBuildTime(), checkMethods(*this), checkDisciplineAsSuper(*this),
                         checkStructured(*this, details().isStructured)});
}
