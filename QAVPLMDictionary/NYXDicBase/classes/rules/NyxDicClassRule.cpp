#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClassPatternConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSemanticRelation.h"

namespace {

template <class Handles>
HRESULT listFamily(const NyxHashList& family, Handles& handles, const char* kindName) {
  handles.RemoveAll();
  for (const NyxDicObj* child : family) {
    if (SUCCEEDED(mq::appendInterface(child, handles))) continue;
    return NYX_ERROR(" bind_Interface(" << kindName << ") failed for object '" << child << "'");
  }
  return okUnlessEmpty(handles);
}

}  // namespace

// Class pattern constraints

HRESULT NyxDicClassRule::createClassPatternConstraint(const QAVString* name, NyxDicClassPatternConstraint** created) {
  return createListedChild({name, nullptr}, _classPatternConstraints, *this, created);
}

HRESULT NyxDicClassRule::getClassPatternConstraint(const QAVString& name, NyxDicClassPatternConstraint** found) const {
  return giveChildNamed(_classPatternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetClassPatternConstraint(const QAVString& name,
                                                   WEMIDicClassPatternConstraint_var& found) const {
  return bindIfPresent(_classPatternConstraints.Search(&name), found);
}

HRESULT NyxDicClassRule::GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint** found) const {
  return bindIfPresent(_classPatternConstraints.Search(&name), found);
}

HRESULT NyxDicClassRule::getClassPatternConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return replaceByChildren(constraints, _classPatternConstraints);
}

HRESULT NyxDicClassRule::GetClassPatternConstraintList(QAVListValWEMIDicClassPatternConstraint_var& constraints) const {
  return listFamily(_classPatternConstraints, constraints, "WEMDicCLASSPATTERNCONSTRAINT");
}

HRESULT NyxDicClassRule::GetClassPatternConstraintList(QAVListPtrIUnknown* constraints) const {
  return replaceByChildren(constraints, _classPatternConstraints);
}

// Pattern constraints

HRESULT NyxDicClassRule::createSRPatternConstraint(const QAVString* name, NyxDicSRPatternConstraint** created) {
  NYX_TRACE(0, _START << "this='" << GetXNLSTag() << "'");
  const HRESULT rc = createListedChild({name, nullptr}, _patternConstraints, *this, created);
  NYX_TRACE(0, NyxDicTracer::lexicalCast(rc));
  return rc;
}

HRESULT NyxDicClassRule::getPatternConstraint(const QAVString& name, NyxDicSRPatternConstraint** found) const {
  return giveChildNamed(_patternConstraints, name, found);
}

HRESULT NyxDicClassRule::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint_var& found) const {
  return bindIfPresent(_patternConstraints.Search(&name), found);
}

HRESULT NyxDicClassRule::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const {
  return bindIfPresent(_patternConstraints.Search(&name), found);
}

HRESULT NyxDicClassRule::getPatternConstraintList(QAVListPtrNyxDicObj& constraints) const {
  return replaceByChildren(constraints, _patternConstraints);
}

HRESULT NyxDicClassRule::GetPatternConstraintList(QAVListValWEMIDicSRPatternConstraint_var& constraints) const {
  return listFamily(_patternConstraints, constraints, "WEMDicSRPATTERNCONSTRAINT");
}

HRESULT NyxDicClassRule::GetPatternConstraintList(QAVListPtrIUnknown* constraints) const {
  return replaceByChildren(constraints, _patternConstraints);
}

// Semantic relations

HRESULT NyxDicClassRule::createSemanticRelation(const QAVString* name, const QAVDbBinary* uuid,
                                                NyxDicSemanticRelation** created) {
  return createListedChild({name, uuid}, _semanticRelations, *this, created);
}

HRESULT NyxDicClassRule::getSemanticRelation(const QAVString& name, NyxDicSemanticRelation** found) const {
  return giveChildNamed(_semanticRelations, name, found);
}

HRESULT NyxDicClassRule::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation_var& found) const {
  return bindIfPresent(_semanticRelations.Search(&name), found);
}

HRESULT NyxDicClassRule::GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** found) const {
  return bindIfPresent(_semanticRelations.Search(&name), found);
}

HRESULT NyxDicClassRule::getSemanticRelationList(QAVListPtrNyxDicObj& relations) const {
  return replaceByChildren(relations, _semanticRelations);
}

HRESULT NyxDicClassRule::GetSemanticRelationList(QAVListValWEMIDicSemanticRelation_var& relations) const {
  return listFamily(_semanticRelations, relations, "WEMDicSEMANTICRELATION");
}

HRESULT NyxDicClassRule::GetSemanticRelationList(QAVListPtrIUnknown* relations) const {
  return replaceByChildren(relations, _semanticRelations);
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
