// The check that every class and extension undergoes after its load.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// A relationship that has the name of an inherited member must narrow its target, and then overloads it.
HRESULT checkRedefinition(const NyxDicGenericClass& owner, NyxDicAttribute& relationship) {
  const QAVString name = relationship.name().asInefficientQAVString();
  NyxDicElement* member = nullptr;
  if (FAILED(owner.superElement()->getElement(&name, &member))) return S_OK;

  const auto* inherited = member->kind() == WEMDicRELATIONSHIP ? nyx_element_cast<NyxDicAttribute>(member) : nullptr;
  const NyxDicElement* inheritedTarget = inherited ? inherited->getTarget() : nullptr;
  if (!inheritedTarget) {
    return NYX_ERROR(" Unable to retrieve target Class for " << name << " Relationship of a super Class of "
                                                             << owner.name());
  }
  const NyxDicElement* target = relationship.getTarget();
  if (!target) {
    return NYX_ERROR(" Unable to retrieve target Class for " << name << " Relationship of current Class "
                                                             << owner.name());
  }
  if (relationship.narrowsTargetOf(*inherited)) {
    relationship.SetOverloading(inherited);
    return S_OK;
  }

  NYX_ERROR(" Invalid reference defined in Relationship");
  NYX_TRACE(0, "*** Msg:  *** Referred Class " << target->name() << " is invalid because it does not inherit from "
                                               << inheritedTarget->name() << ",");
  NYX_TRACE(0, "***       *** which is the referred Class of a SuperClass of " << owner.name());
  NYX_TRACE(0, "*** Act:  *** Verify Class=" << owner.name() << ", Relationship=" << name << ", Attribute=TargetRef");
  NYX_TRACE(0, "***       *** or change Class=" << target->name() << ", Attribute=SuperRef to inherit from "
                                                << inheritedTarget->name());
  return E_FAIL;
}

/// Reads no attribute of a class that never had a relationship.
HRESULT checkOwnAttributes(const NyxDicGenericClass& owner) {
  if (!owner.superElement() || !owner.mayHaveOwnRelationships()) return S_OK;

  for (NyxDicAttribute* attribute : owner.ownAttributes().as<NyxDicAttribute>()) {
    if (attribute->kind() == WEMDicRELATIONSHIP && FAILED(checkRedefinition(owner, *attribute))) return E_FAIL;
  }
  return S_OK;
}

}  // namespace

HRESULT NyxDicGenericClass::CheckIntegrity() {
  compute_AllAttributes();
  if (FAILED(checkOwnAttributes(*this)) || FAILED(checkSubRelationships())) {
    return NYX_ERROR(" Checking " << *this << " failed");
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::checkSubRelationships() {
  const NyxHashList& paths = classDetails().subRelationships;
  if (!paths.empty() && !superElement()) {
    return NYX_ERROR(" Class " << name() << " cannot use SubRelationship element because it has no super Class.");
  }
  for (const NyxDicPath* path : paths.as<NyxDicPath>()) {
    if (FAILED(path->CheckIntegrity())) return E_FAIL;
  }
  return S_OK;
}
