#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicConstraintOwner.h"

#include <type_traits>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRContextConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"

template <class Constraint>
HRESULT NyxDicConstraintOwner::createConstraint(NyxHashList& constraints, const QAVString* name, Constraint** created) {
  if (!name) return NYX_ERROR(_INVALID_INPUT);
  // The patterns of a semantic relation have their own wording.
  const bool isQuoted = std::is_same_v<Constraint, NyxDicSRPatternConstraint> && _self.kind() == WEMDicSEMANTICRELATION;

  if (const NyxDicObj* existing = constraints.Search(name)) {
    if (isQuoted) return NYX_ERROR("Element '" << *name << "' already exists within '" << _self.WhatIsIt() << "'");
    return NYX_ERROR("Element " << existing->WhatIsIt() << " already exists within " << _self.WhatIsIt());
  }

  auto* const constraint = NyxDicObjCreate<Constraint>({name, nullptr}, _self);
  if (!constraint) {
    if (isQuoted)
      return NYX_ERROR("Could not completely create element '" << *name << "' in '" << _self.WhatIsIt() << "'");
    return NYX_ERROR("Could not create element " << *name << " in " << _self.WhatIsIt());
  }
  if (created) *created = constraint;
  return constraints.Append(constraint);
}

HRESULT NyxDicConstraintOwner::createSRContextConstraint(const QAVString* name, NyxDicSRContextConstraint** created) {
  return createConstraint(_contexts, name, created);
}

HRESULT NyxDicConstraintOwner::createSRPatternConstraint(const QAVString* name, NyxDicSRPatternConstraint** created) {
  return createConstraint(_patterns, name, created);
}

HRESULT NyxDicConstraintOwner::getContextConstraint(const QAVString& name, NyxDicSRContextConstraint** found) const {
  return giveChildNamed(_contexts, name, found);
}

HRESULT NyxDicConstraintOwner::getPatternConstraint(const QAVString& name, NyxDicSRPatternConstraint** found) const {
  return giveChildNamed(_patterns, name, found);
}

HRESULT NyxDicConstraintOwner::getContextConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return replaceByChildren(constraints, _contexts);
}

HRESULT NyxDicConstraintOwner::getPatternConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return replaceByChildren(constraints, _patterns);
}

HRESULT NyxDicConstraintOwner::GetContextConstraintList(QAVListPtrIUnknown* constraints) const {
  return replaceByChildren(constraints, _contexts);
}

HRESULT NyxDicConstraintOwner::GetPatternConstraintList(QAVListPtrIUnknown* constraints) const {
  return replaceByChildren(constraints, _patterns);
}

void NyxDicConstraintOwner::appendConstraints(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicObj* constraint : _contexts) declarations.Append(constraint);
  for (NyxDicObj* constraint : _patterns) declarations.Append(constraint);
}

void NyxDicConstraintOwner::removeConstraints() {
  _self.RemoveFromDictionary(_contexts);
  _self.RemoveFromDictionary(_patterns);
}
