/*
 * Tests relationship attributes against rules on their target, scope and storage. The shared check
 * rejects null and anything that is not a relationship, then calls the checkRelationship of the
 * concrete rule, which can thus rely on a valid relationship. Each rule first passes the
 * relationships that it does not concern, fails when it cannot get what it needs, and records a
 * violation otherwise.
 */
#include "QAVPLMDictionary/NYXDicError/NyxDicRelationshipConstraints.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

bool hasScope(const NyxDicAttribute& relationship, WEMDicSCOPE one, WEMDicSCOPE other) {
  WEMDicSCOPE scope{};
  relationship.GetScope(&scope);
  return scope == one || scope == other;
}

}  // namespace

HRESULT RelationshipConstraint::check(NyxDicEmofObject* objToVerify) {
  if (!objToVerify) return NYX_ERROR(couldNotVerify() << " because RelObjToVerify is NULL");
  auto* attribute = nyx_element_cast<NyxDicAttribute>(objToVerify);
  // Being an attribute is not enough: one that is not a relationship falls through to the error.
  if (attribute && attribute->isRelationship()) return checkRelationship(*attribute);
  return NYX_ERROR(couldNotVerify() << " because object to verify is not a Relationship" << objToVerify);
}

HRESULT RelationshipConstraint1::checkRelationship(NyxDicAttribute& relationship) {
  const auto* owner = nyx_element_cast<NyxDicGenericWithAttributes>(relationship.getOwnedBy());
  if (!owner) return NYX_ERROR(couldNotVerify() << " because could not get father Class of " << relationship);
  NyxDicGenericWithAttributes* super = nullptr;
  if (FAILED(owner->GetSuperClass(&super))) {
    return NYX_ERROR(couldNotVerify() << " because could not get the SuperClass of the Class of the " << relationship);
  }

  const QAVString name = relationship.name().asInefficientQAVString();
  NyxDicElement* member = nullptr;
  // Without a superclass, or when the lookup by name fails there, nothing is redefined and the
  // rule has nothing to compare.
  if (!super || FAILED(super->getElement(&name, &member))) return S_OK;
  const auto* inherited = nyx_element_cast<NyxDicAttribute>(member);
  // Stays null both when the inherited member is not an attribute and when it has no target.
  // Either case fails the check and is not counted as a violation.
  const NyxDicElement* inheritedTarget = inherited ? inherited->getTarget() : nullptr;
  if (!inheritedTarget) {
    return NYX_ERROR(couldNotVerify() << " because could not get the TYpe of the superRelationship" << member);
  }

  const NyxDicElement* target = relationship.getTarget();
  if (!target) return NYX_ERROR(couldNotVerify() << " because could not get the target Type of the " << relationship);
  const auto* targetClass = nyx_element_cast<NyxDicGenericWithAttributes>(target);
  // Only a target of kind Class is compared, and by name. If the inherited target is Part, a
  // target Bolt derived from Part passes, while an unrelated class Document is a violation. A
  // target of another kind passes.
  if (!targetClass || target->kind() != WEMDicCLASS || targetClass->IsaSortOfName(inheritedTarget->Name())) return S_OK;
  return throwConstraintError(&relationship);
}

HRESULT RelationshipConstraint3::checkRelationship(NyxDicAttribute& relationship) {
  if (!hasScope(relationship, WEMDicSCOPE_INTERNAL, WEMDicSCOPE_PATH)) return S_OK;
  const NyxDicElement* target = relationship.getTarget();
  if (!target) return NYX_ERROR(couldNotVerify() << " because could not get the Target of" << relationship);

  HRESULT rc = S_OK;
  // A class passes whatever the primitive type is; any other target passes only as AnyObject.
  if (target->kind() != WEMDicCLASS && relationship.getPrimitiveType() != WEMDicPRIMITIVE_ANYOBJECT) {
    rc = throwConstraintError(&relationship);
  }
  // Compared with S_OK because SUCCEEDED would accept S_FALSE as well. This test runs even after
  // the first violation: an Internal relationship to a String with an explicit Type is recorded
  // twice, yet the caller gets one answer.
  if (relationship.isParameterExplicit(NyxDicAttribute::ExplicitType) == S_OK) rc = throwConstraintError(&relationship);
  return rc;
}

HRESULT RelationshipConstraint4::checkRelationship(NyxDicAttribute& relationship) {
  if (!hasScope(relationship, WEMDicSCOPE_EXTERNAL, WEMDicSCOPE_VAULT)) return S_OK;
  // The target is needed only to exist; the decision below rests on the primitive type.
  if (!relationship.getTarget()) {
    return NYX_ERROR(couldNotVerify() << " because could not get the primitive Type of " << relationship);
  }

  const WEMDicPRIMITIVEType type = relationship.getPrimitiveType();
  const bool isStorable =
      type == WEMDicPRIMITIVE_STRING || type == WEMDicPRIMITIVE_BINARY || type == WEMDicPRIMITIVE_CLOB;
  // Both conditions share one exit, so breaking both is one violation. A String with an explicit
  // TargetRef is reported, and so is a type outside the three even without it.
  if (isStorable && relationship.isParameterExplicit(NyxDicAttribute::ExplicitTargetRef) != S_OK) return S_OK;
  return throwConstraintError(&relationship);
}
