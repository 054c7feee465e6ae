#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClassPatternConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSemanticRelation.h"

namespace {

template <class Child>
HRESULT createInFamily(NyxHashList& family, const NyxDicIdentity& identity, const NyxDicObj& rule, Child** created) {
  Child* const child = NyxDicObjCreateIfNotExists<Child>(identity, family, &rule);
  if (created) *created = child;
  return child ? S_OK : E_FAIL;
}

template <class Child>
HRESULT findInFamily(const NyxHashList& family, const QAVString& name, Child** found) {
  if (!found) return E_FAIL;
  *found = family.find<Child>(&name);
  return *found ? S_OK : S_FALSE;
}

/// Leaves `found` as it is for a miss.
template <class Out>
HRESULT handOutOfFamily(const NyxHashList& family, const QAVString& name, Out& found) {
  const NyxDicObj* child = family.Search(&name);
  return child ? mq::bind_Interface(child, found) : S_FALSE;
}

HRESULT listFamily(const NyxHashList& family, QAVListPtrNyxDicObj& children) {
  children.RemoveAll();
  for (NyxDicObj* child : family) children.Append(child);
  return okUnlessEmpty(children);
}

template <class Handles>
HRESULT listFamily(const NyxHashList& family, Handles& handles, const char* kindName) {
  handles.RemoveAll();
  for (const NyxDicObj* child : family) {
    if (SUCCEEDED(mq::appendInterface(child, handles))) continue;
    return NYX_ERROR(" bind_Interface(" << kindName << ") failed for object '" << child << "'");
  }
  return okUnlessEmpty(handles);
}

HRESULT listFamily(const NyxHashList& family, QAVListPtrIUnknown* interfaces) {
  if (!interfaces) return E_FAIL;
  interfaces->RemoveAll();
  return SUCCEEDED(ToExternalWorld(*interfaces, family)) ? okUnlessEmpty(*interfaces) : E_FAIL;
}

}  // namespace

// Class pattern constraints

HRESULT NyxDicClassRule::createClassPatternConstraint(const QAVString* name, NyxDicClassPatternConstraint** created) {
  return createInFamily(_classPatternConstraints, {name, nullptr}, *this, created);
}

HRESULT NyxDicClassRule::getClassPatternConstraint(const QAVString& name, NyxDicClassPatternConstraint** found) const {
  return findInFamily(_classPatternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetClassPatternConstraint(const QAVString& name,
                                                   WEMIDicClassPatternConstraint_var& found) const {
  return handOutOfFamily(_classPatternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint** found) const {
  return handOutOfFamily(_classPatternConstraints, name, found);
}

HRESULT NyxDicClassRule::getClassPatternConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return listFamily(_classPatternConstraints, constraints);
}

HRESULT NyxDicClassRule::GetClassPatternConstraintList(QAVListValWEMIDicClassPatternConstraint_var& constraints) const {
  return listFamily(_classPatternConstraints, constraints, "WEMDicCLASSPATTERNCONSTRAINT");
}

HRESULT NyxDicClassRule::GetClassPatternConstraintList(QAVListPtrIUnknown* constraints) const {
  return listFamily(_classPatternConstraints, constraints);
}

// Pattern constraints

HRESULT NyxDicClassRule::createSRPatternConstraint(const QAVString* name, NyxDicSRPatternConstraint** created) {
  return createInFamily(_patternConstraints, {name, nullptr}, *this, created);
}

HRESULT NyxDicClassRule::getPatternConstraint(const QAVString& name, NyxDicSRPatternConstraint** found) const {
  return findInFamily(_patternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint_var& found) const {
  return handOutOfFamily(_patternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const {
  return handOutOfFamily(_patternConstraints, name, found);
}

HRESULT NyxDicClassRule::getPatternConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return listFamily(_patternConstraints, constraints);
}

HRESULT NyxDicClassRule::GetPatternConstraintList(QAVListValWEMIDicSRPatternConstraint_var& constraints) const {
  return listFamily(_patternConstraints, constraints, "WEMDicSRPATTERNCONSTRAINT");
}

HRESULT NyxDicClassRule::GetPatternConstraintList(QAVListPtrIUnknown* constraints) const {
  return listFamily(_patternConstraints, constraints);
}

// Semantic relations

HRESULT NyxDicClassRule::createSemanticRelation(const QAVString* name, const QAVDbBinary* uuid,
                                                NyxDicSemanticRelation** created) {
  return createInFamily(_semanticRelations, {name, uuid}, *this, created);
}

HRESULT NyxDicClassRule::getSemanticRelation(const QAVString& name, NyxDicSemanticRelation** found) const {
  return findInFamily(_semanticRelations, name, found);
}

HRESULT NyxDicClassRule::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation_var& found) const {
  return handOutOfFamily(_semanticRelations, name, found);
}

HRESULT NyxDicClassRule::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** found) const {
  return handOutOfFamily(_semanticRelations, name, found);
}

HRESULT NyxDicClassRule::getSemanticRelationList(QAVListPtrNyxDicObj& relations) const {
  return listFamily(_semanticRelations, relations);
}

HRESULT NyxDicClassRule::GetSemanticRelationList(QAVListValWEMIDicSemanticRelation_var& relations) const {
  return listFamily(_semanticRelations, relations, "WEMDicSEMANTICRELATION");
}

HRESULT NyxDicClassRule::GetSemanticRelationList(QAVListPtrIUnknown* relations) const {
  return listFamily(_semanticRelations, relations);
}

// Writing and removal

HRESULT NyxDicClassRule::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (const NyxHashList* children :
       {&properties(), &_classPatternConstraints, &_patternConstraints, &_semanticRelations}) {
    for (NyxDicObj* child : *children) declarations.Append(child);
  }
  return S_OK;
}

void NyxDicClassRule::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.insert(lists.end(), {&_classPatternConstraints, &_patternConstraints, &_semanticRelations});
}

HRESULT NyxDicClassRule::FlushAll() {
  RemoveFromDictionary(_classPatternConstraints);
  RemoveFromDictionary(_patternConstraints);
  RemoveFromDictionary(_semanticRelations);
  return NyxDicElement::FlushAll();
}
