// What only relationships use: overloading, semantics and scope.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "platform/system/QAVDbBinary.h"
#include "platform/text/QAVToken.h"

using namespace AttributeInternals;
using namespace AttributeWords;

// Overloading

const NyxDicAttribute& NyxDicAttribute::effective() const {
  const NyxDicAttribute* attribute = this;
  while (const Details* details = attribute->ownDetails()) {
    if (!details->_Overloading) break;
    attribute = details->_Overloading.get();
  }
  return *attribute;
}

HRESULT NyxDicAttribute::SetOverloading(const NyxDicAttribute* other) {
  if (!isRelationship()) {
    NYX_ERROR("Illegal usage. Method is intended for Relationship element only.");
    NYX_ERROR("               Current element is " << *this);
    NYX_CALL_STACK();
    return E_FAIL;
  }
  if (!other) return NYX_ERROR(_INVALID_INPUT);
  if (!other->isRelationship()) return NYX_ERROR(" Input argument " << *other << " is not a Relationship");

  const NyxDicAttribute* const current = details()._Overloading.get();
  if (current == other) {
    NYX_WARNING("Attribute " << GetXNLSTag() << " is already overloaded with " << other->GetXNLSTag());
    return S_FALSE;
  }
  const bool closesCycle = &other->effective() == this;
  if (!current && !closesCycle) {
    editDetails()._Overloading = const_cast<NyxDicAttribute*>(other);
    return S_OK;
  }

  NYX_ERROR("Could not overload " << GetXNLSTag());
  NYX_ERROR("... with " << other->GetXNLSTag());
  if (closesCycle) return NYX_ERROR("... because it would overload itself");
  NYX_ERROR("... because it's already initialized");
  NYX_ERROR("... with " << current->GetXNLSTag());
  NYX_CALL_STACK();
  return E_FAIL;
}

HRESULT NyxDicAttribute::GetOverloading(NyxDicAttribute** other) const {
  return giveIfAny(other, details()._Overloading.get());
}

bool NyxDicAttribute::narrowsTargetOf(const NyxDicAttribute& inherited) const {
  const NyxDicElement* const target = getTarget();
  const NyxDicElement* const inheritedTarget = inherited.getTarget();
  if (!target || !inheritedTarget) return false;
  const auto* targetClass = nyx_element_cast<NyxDicGenericWithAttributes>(target);
  return targetClass ? targetClass->IsaSortOfName(inheritedTarget->Name()) : target->name() == inheritedTarget->name();
}

/// The class check sets it only for the classes that a load brings, so a package that comes back leaves it lost: the
/// relationship that it overloaded is found again in the super that the owner binds from its kept name, as the check
/// would find it, and without a word while it is not there or its target is not bound yet.
bool NyxDicAttribute::bindOverloadingAgain() {
  if (!details()._Overloading.isLost()) return true;
  auto* const owner = nyx_element_cast<NyxDicGenericWithAttributes>(getOwnedBy());
  if (!owner) return false;
  // The owner may wait for its super too, and come later in the walk.
  if (owner->hasLostLinks()) owner->bindLostLinks();
  NyxDicGenericWithAttributes* const super = owner->superElement();
  if (!super) return false;

  const QAVString memberName = name().asInefficientQAVString();
  NyxDicElement* member = nullptr;
  if (FAILED(super->getElement(&memberName, &member))) return false;
  const auto* inherited = member->kind() == WEMDicRELATIONSHIP ? nyx_element_cast<NyxDicAttribute>(member) : nullptr;
  return inherited && narrowsTargetOf(*inherited) && SUCCEEDED(SetOverloading(inherited));
}

HRESULT NyxDicAttribute::GetSpecializedAttribute(WEMIDicAttribute** specialized) const {
  const NyxDicGenericAttribute* const inherited = getSpecializedAttribute();
  return inherited ? mq::bind_Interface(inherited, specialized) : S_FALSE;
}

// Semantics

HRESULT NyxDicAttribute::SetSemantics(WEMDicSEMANTICS semantics) {
  const std::string_view word = wordOf(kSemantics, semantics);
  if (word.empty()) return NYX_ERROR(" Invalid value for iSemantics=" << semantics);
  _semantics = semantics;
  if (details()._Semantics.empty()) editDetails()._Semantics.assign(word);
  return S_OK;
}

HRESULT NyxDicAttribute::SetSemantics(const QAVUnicodeString* text) {
  if (!text || text->empty()) return S_OK;
  editDetails()._Semantics = *text;
  for (QAVToken words(*text); !words.atEnd();) {
    if (const auto semantics = codeOf(kSemantics, words.GetNextToken())) _semantics = *semantics;
  }
  return S_OK;
}

HRESULT NyxDicAttribute::GetSemantics(QAVUnicodeString* text) const {
  return give(text, effective().details()._Semantics);
}

HRESULT NyxDicAttribute::GetSemantics(QAVRawCollint& codes) const {
  codes = {static_cast<int>(_semantics)};
  return S_OK;
}

// Scope

HRESULT NyxDicAttribute::SetScope(WEMDicSCOPE scope) {
  if (wordOf(kScopes, scope).empty()) {
    NYX_ERROR("Invalid WEMDicSCOPE value=" << scope);
    NYX_CALL_STACK();
    return E_FAIL;
  }
  _scope = scope;
  return S_OK;
}

HRESULT NyxDicAttribute::GetScope(WEMDicSCOPE* scope) const { return give(scope, WEMDicSCOPE(effective()._scope)); }

HRESULT NyxDicAttribute::AddScope(const WEMIDicElement* scopeClass) {
  NyxDicObj* const element = mq::nyx_safe_cast(WEMDicUNDEF, scopeClass);
  if (!element) return E_FAIL;

  auto* const asClass = nyx_element_cast<NyxDicScope::Class>(element);
  if (WEMIDicClass_var handle; !asClass || FAILED(mq::bind_Interface(element, handle))) {
    NYX_ERROR(" Invalid reference for a Scope; a Class is expected.");
    NYX_ERROR(" Current Class is: " << get_Class());
    NYX_ERROR(" Current Attribute is: " << *this);
    return NYX_ERROR(" Referenced illegal element is: " << *element);
  }
  return editDetails()._Scopes.add(*asClass) ? S_OK : E_FAIL;
}

HRESULT NyxDicAttribute::RemoveScope(const WEMIDicElement* scopeClass) {
  const NyxDicObj* const element = mq::nyx_safe_cast(WEMDicUNDEF, scopeClass);
  if (!element) return E_FAIL;
  const auto* const asClass = nyx_element_cast<NyxDicScope::Class>(element);
  Details* const details = ownDetails();
  return asClass && details && details->_Scopes.remove(*asClass) ? S_OK : S_FALSE;
}

HRESULT NyxDicAttribute::GetScopes(QAVListPtrIUnknown* classes) const {
  return classes ? ToExternalWorld(*classes, details()._Scopes.classes()) : E_FAIL;
}

HRESULT NyxDicAttribute::IsClassInScope(const QAVDbBinary* uuid, unsigned char* isInScope) {
  if (!isInScope) return E_FAIL;
  Details* const details = ownDetails();
  *isInScope = !details || details->_Scopes.admits(uuid ? uuid->toUuid() : QAVUuid());
  return *isInScope ? S_OK : S_FALSE;
}
