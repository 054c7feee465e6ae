/*
 * Checks semantic relations through a shared entry that validates the input and turns the yes or
 * no of the concrete rule into an answer. The rules themselves only decide; recording a violation
 * is left to the shared check.
 */
#include "QAVPLMDictionary/NYXDicError/NyxDicSemanticRelationConstraints.h"

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT SemanticRelationConstraint::check(NyxDicEmofObject* objToVerify) {
  if (!objToVerify) return NYX_ERROR(couldNotVerify() << ": input argument is NULL");
  const auto* relation = nyx_element_cast<NyxDicSemanticRelation>(objToVerify);
  if (relation) return isSatisfiedBy(*relation) ? S_OK : throwConstraintError(objToVerify);
  return NYX_ERROR(couldNotVerify() << ": a SemanticRelation is expected, while input object is "
                                    << objToVerify->WhatIsIt());
}

bool SemanticRelationConstraint1::isSatisfiedBy(const NyxDicSemanticRelation& relation) {
  QAVString path;
  relation.GetAllowedTargetPath(path);
  NyxDicSRContextConstraint* context = nullptr;
  // The constraint is asked for only when the path is "Simple". For any other path the pointer
  // stays null and the relation passes.
  if (path == "Simple") relation.getContextConstraint(&context);
  return !context;
}

bool SemanticRelationConstraint2::isSatisfiedBy(const NyxDicSemanticRelation& relation) {
  // Filled during a check and not at construction, so the dictionary may become valid after the
  // rule was created. While the list is empty, each check asks again.
  if (_RoleNameList.empty() && NyxDicData::env().isDictionaryValid()) {
    NyxDicData::env().getDictionaryImplByUsingGlobalVariable().GetPLMRoleNameList(_RoleNameList);
  }
  // Locate gives 0 for a name that is not in the list.
  return _RoleNameList.Locate(relation.name().asInefficientQAVString()) != 0;
}
