// The references of a declaration: kept as texts while a package is read, and bound at the end of the load.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/EnumAsRange.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using namespace AttributeInternals;
using namespace AttributeWords;

namespace {

HRESULT enqueue(NyxDicAttribute& attribute, HRESULT (NyxDictionary::*addPending)(NyxDicObj&)) {
  NyxDictionary* const dictionary = attribute.dictionary();
  return dictionary ? (dictionary->*addPending)(attribute) : E_FAIL;
}

/// The outcome of a step, with the line that names the attribute after a failure.
HRESULT concluded(const NyxDicAttribute& attribute, HRESULT rc) {
  if (FAILED(rc)) NYX_ERROR("Failed to process '" << attribute.GetXNLSTag() << "'");
  return rc;
}

/// A reference by uuid gives way to the same reference by name.
HRESULT skipSuperfluousUuid(const NyxDicAttribute& attribute, std::string_view field, std::string_view name) {
  const auto reason = [&] {
    return QAVUnicodeString("Presumably useless method call, because ") + field + "='" + name + "' for '" +
           attribute.GetXNLSTag() + "'. Method is cancelled...";
  };
  NYX_WARNING(reason());
  if (isStrictlyChecked(attribute)) NYX_TRACE(0, "*** " << reason());
  return S_FALSE;
}

// The type or target

const NyxDicEnum* findEnum(const NyxDictionary& dictionary, const NyxDicIdentificator& name,
                           const NyxDicPackage& home) {
  // Asking the package first spares a walk over the namesakes: every package may have its own "Status".
  if (const NyxDicObj* own = home.children().find(WEMDicENUM, name.view())) return nyx_element_cast<NyxDicEnum>(own);

  const std::vector<NyxDicObj*> namesakes = dictionary.searchByName(WEMDicENUM, name, /*exactKind=*/true);
  if (namesakes.size() == 1) return nyx_element_cast<NyxDicEnum>(namesakes.front());
  if (!namesakes.empty()) NYX_ERROR("Could not find Enum '" << name << "' in Package '" << home.GetXNLSTag() << "'");
  return nullptr;
}

HRESULT bindAnyObject(NyxDicAttribute& relationship, const NyxDictionary& dictionary) {
  const NyxDicPrimitive* const anyObject = dictionary.getPrimitive(WEMDicPRIMITIVE_ANYOBJECT);
  return anyObject ? relationship.setType(anyObject) : NYX_ERROR("setType(primitiveAnyObject) failed!");
}

HRESULT bindTargetByName(NyxDicAttribute& attribute, const NyxDicIdentificator& name) {
  if (name.IsNull()) return NYX_ERROR("_TargetName is NULL");
  NyxDictionary* const dictionary = attribute.dictionary();
  if (!dictionary) return E_FAIL;

  if (attribute.isSimple()) {
    const NyxDicEnum* const type = findEnum(*dictionary, name, *attribute.getPackage());
    return type ? attribute.setType(type) : NYX_ERROR("Could not find Enum '" << name << "'");
  }
  if (!attribute.isRelationship()) return NYX_ERROR("NOT YET IMPLEMENTED");
  if (name == kAnyObject) return bindAnyObject(attribute, *dictionary);

  const auto* const target = dictionary->getClass(name.asQUS(), /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
  return target ? attribute.setTarget(target) : NYX_ERROR("No Class was found for Name='" << name << "'");
}

HRESULT bindTargetByUuid(NyxDicAttribute& attribute, const QAVUnicodeString& uuid) {
  if (uuid.empty()) return NYX_ERROR("_TargetRef is NULL");
  const NyxDictionary* const dictionary = attribute.dictionary();
  if (!dictionary) return E_FAIL;

  NYX_TRACE(0, "--- recovery process is activated for '" << attribute.GetXNLSTag() << "'");
  if (!attribute.isSimple() && !attribute.isRelationship()) return NYX_ERROR("NOT YET IMPLEMENTED");
  if (attribute.isRelationship() && uuid == kAnyObject) return bindAnyObject(attribute, *dictionary);

  const NyxDicObj* const found = dictionary->search_Obj(mq::uuid_util::wrap(uuid));
  if (attribute.isRelationship()) {
    const bool isClass = found && mq::isOfKind(*found, WEMDicCLASS, /*isExact=*/false);
    if (!isClass) return NYX_ERROR("No Class was found for TargetRef='" << uuid << "'");
    return attribute.setTarget(nyx_element_cast<NyxDicElement>(found));
  }
  if (!found) return NYX_ERROR("_TargetRef is a NULL pointer for '" << attribute.GetXNLSTag() << "'");
  if (const auto* type = nyx_element_cast<NyxDicEnum>(found)) return attribute.setType(type);
  return NYX_ERROR("_TargetRef='" << uuid << "' refers to '" << found->GetXNLSTag()
                                  << "' when it should refer to an Enum.");
}

// The default enumerator

HRESULT bindDefaultByName(NyxDicAttribute& attribute) {
  if (!attribute.isSimple()) return NYX_ERROR("Illegal call for this type of object");
  if (!attribute.getTarget()) return NYX_ERROR("_Target data member is NULL");

  const QAVUnicodeString name = attribute.declaredDefaultValue();
  const NyxDicEnum* const type = attribute.enumeration();
  if (const auto* found = type ? type->getEnumerator(name) : nullptr) return attribute.setDefaultValueEnumerator(found);
  return NYX_ERROR("Could not find Enumerator '" << name << "' to set default value of '" << attribute.GetXNLSTag()
                                                 << "'");
}

HRESULT bindDefaultByUuid(NyxDicAttribute& attribute, const QAVUnicodeString& uuidText) {
  if (!attribute.isSimple()) return NYX_ERROR("Illegal call for this type of object");
  const QAVUnicodeString name = attribute.declaredDefaultValue();
  if (!name.empty() || attribute.HasDefaultValueEnumerator()) {
    if (isStrictlyChecked(attribute)) logCheckError(attribute, "DeprecatedTag", {"DefaultValueRef"});
    return skipSuperfluousUuid(attribute, "_DefaultValueName", name);
  }
  if (uuidText.empty()) return NYX_ERROR("_DefaultValueRef data member is NULL");

  NYX_TRACE(0, "--- WARNING --- Missing tag 'DefaultValueName' for '"
                   << attribute.GetXNLSTag() << "'. Trying to solve reference using obsolete tag 'DefaultValueRef'...");
  if (!attribute.getTarget()) return NYX_ERROR("_Target data member is NULL");
  QAVListPtrNyxDicObj enumerators;
  if (const NyxDicEnum* type = attribute.enumeration()) type->getEnumerators(enumerators);
  if (enumerators.empty())
    return NYX_ERROR("getEnumerators() failed for '" << attribute.getTarget()->GetXNLSTag() << "'");

  QAVUuid uuid;
  uuid.BuildFromHexaDCE(uuidText);
  for (const NyxDicObj* enumerator : enumerators) {
    if (enumerator->getUuid() != uuid) continue;
    return attribute.setDefaultValueEnumerator(nyx_element_cast<NyxDicEnumerator>(enumerator));
  }
  return NYX_ERROR("could not set default value '" << name << "'");
}

}  // namespace

HRESULT NyxDicAttribute::deferTargetName(std::string_view name) {
  _TargetName = NyxDicIdentificator::shared(name);
  return enqueue(*this, &NyxDictionary::addPendingRefBy_TargetName);
}

HRESULT NyxDicAttribute::deferTargetRef(const QAVUnicodeString& uuid) {
  editDetails()._TargetRef = uuid;
  return enqueue(*this, &NyxDictionary::addPendingRefBy_TargetRef);
}

HRESULT NyxDicAttribute::deferDefaultValueName(const QAVUnicodeString& name) {
  SetDefaultValue(name);
  return enqueue(*this, &NyxDictionary::addPendingRefBy_DefaultValueName);
}

HRESULT NyxDicAttribute::deferDefaultValueRef(const QAVUnicodeString& uuid) {
  editDetails()._DefaultValueRef = uuid;
  return enqueue(*this, &NyxDictionary::addPendingRefBy_DefaultValueRef);
}

HRESULT NyxDicAttribute::solveTargetName() { return concluded(*this, bindTargetByName(*this, _TargetName)); }

HRESULT NyxDicAttribute::solveTargetRef() {
  if (!_TargetName.IsNull()) return skipSuperfluousUuid(*this, "_TargetName", _TargetName.view());
  return concluded(*this, bindTargetByUuid(*this, details()._TargetRef));
}

HRESULT NyxDicAttribute::solveDefaultValueName() { return concluded(*this, bindDefaultByName(*this)); }

HRESULT NyxDicAttribute::solveDefaultValueRef() {
  return concluded(*this, bindDefaultByUuid(*this, details()._DefaultValueRef));
}

bool NyxDicAttribute::hasLostLinks() const {
  return _Target.isLost() || _DefaultValueEnumerator.isLost() || details()._ResetValueEnumerator.isLost() ||
         details()._Overloading.isLost() || details()._Scopes.hasLost();
}

HRESULT NyxDicAttribute::bindLostLinks() {
  const HRESULT typeBound = _Target.isLost() || _DefaultValueEnumerator.isLost() ? bindTypeAgain() : S_OK;
  bool isComplete = typeBound == S_OK && bindResetValueAgain();
  // After the type: the target tells whether the relationship may overload the one that it finds.
  isComplete = bindOverloadingAgain() && isComplete;
  isComplete = bindScopesAgain() && isComplete;
  return isComplete ? S_OK : S_FALSE;
}

/// A caller added them from elements, and named none: the class of a removed one's name and kind takes its place.
bool NyxDicAttribute::bindScopesAgain() {
  if (!details()._Scopes.hasLost()) return true;
  const NyxDictionary* const model = dictionary();
  return model && editDetails()._Scopes.bindLost([model](const NyxDicScope::Class& removed) {
    return nyx_element_cast<NyxDicScope::Class>(model->namesakeOf(removed));
  });
}

/// The enumerator of its enumeration that has the removed one's uuid, as "ResetValueRef" gave it.
bool NyxDicAttribute::bindResetValueAgain() {
  const NyxDicLink<NyxDicEnumerator>& link = details()._ResetValueEnumerator;
  if (!link.isLost()) return true;
  const NyxDictionary* const model = dictionary();
  const NyxDicEnum* const type = isEnumeration() ? enumeration() : nullptr;
  const auto* found =
      model && type ? nyx_element_cast<NyxDicEnumerator>(model->search_Obj(link.target()->getUuid())) : nullptr;
  return found && type->getEnumerator(found->getName().view()) == found && SUCCEEDED(setResetValueEnumerator(found));
}

HRESULT NyxDicAttribute::bindTypeAgain() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  // A cache describes the enumeration in a range, and names the package that has it.
  if (anyRange() && _isRangeAsEnum) {
    if (!model->findPackage(EnumAsRange::packageNameOf(*this).view())) return S_FALSE;
    return SUCCEEDED(bindEnumFromRange()) ? S_OK : S_FALSE;
  }
  // By the name that "TargetName" gave, else by the uuid that "TargetRef" gave; the same for the default value.
  const bool isByName = !_TargetName.IsNull();
  if (!_Target) {
    const bool isThere = !isByName    ? model->search_Obj(mq::uuid_util::wrap(details()._TargetRef)) != nullptr
                         : isSimple() ? !model->searchByName(WEMDicENUM, _TargetName, /*exactKind=*/true).empty()
                                      : model->getClass(_TargetName.asQUS(), false, false) != nullptr;
    if (!isThere || FAILED(isByName ? solveTargetName() : solveTargetRef())) return S_FALSE;
  }
  if (!_DefaultValueEnumerator.isLost()) return S_OK;
  const NyxDicEnum* const type = enumeration();
  if (!declaredDefaultValue().empty()) {
    if (!type || !type->getEnumerator(declaredDefaultValue())) return S_FALSE;
    return SUCCEEDED(solveDefaultValueName()) ? S_OK : S_FALSE;
  }
  const auto* found =
      nyx_element_cast<NyxDicEnumerator>(model->search_Obj(mq::uuid_util::wrap(details()._DefaultValueRef)));
  if (!type || !found || type->getEnumerator(found->getName().view()) != found) return S_FALSE;
  return SUCCEEDED(solveDefaultValueRef()) ? S_OK : S_FALSE;
}

HRESULT NyxDicAttribute::solvePendingEnumFromRange() {
  if (!anyRange() || !_isRangeAsEnum || SUCCEEDED(bindEnumFromRange())) return S_OK;
  return NYX_ERROR("An error occurred while processing '" << GetXNLSTag() << "'");
}

HRESULT NyxDicAttribute::bindEnumFromRange() {
  const NyxDicEnum* const type = EnumAsRange::findOrRebuild(*this, *anyRange());
  if (!type) return E_FAIL;
  // Finding the enumeration can load a package, whose resolution then does this step first. The default value is a
  // name from then on, and must not be read as a number again.
  if (type == enumeration() && _DefaultValueEnumerator) return S_OK;

  if (FAILED(setType(type))) return E_FAIL;
  if (_DefaultValue.IsNull()) return S_OK;

  const NyxDicEnumerator* const enumerator = EnumAsRange::findDefault(*type, declaredDefaultValue());
  if (!enumerator) return NYX_ERROR("could not set default value '" << _DefaultValue << "'");
  _DefaultValue = enumerator->name();
  return setDefaultValueEnumerator(enumerator);
}
