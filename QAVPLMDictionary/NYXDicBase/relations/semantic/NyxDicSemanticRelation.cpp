/*
 * Reads, spells and lists the XML attributes of a semantic relation, and hands out its
 * constraints. Two attributes have fields of their own and other tags go to the base element, so
 * setAttribute, getAttribute and listXMLAttributes must agree on the names and spellings of those
 * two. The constraint lists come from NyxDicConstraintOwner, and the overrides for nested
 * declarations, child lists and flushing join them to what the element base does for itself.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRContextConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRContextConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"

// The element base comes first in the base list and is therefore built first, so the constraint
// owner gets a reference to a NyxDicObj that is already constructed.
NyxDicSemanticRelation::NyxDicSemanticRelation()
    : NyxDicElement(WEMDicSEMANTICRELATION), NyxDicConstraintOwner(static_cast<NyxDicObj&>(*this)) {}

HRESULT NyxDicSemanticRelation::GetAllowedTargetPath(QAVString& path) const {
  return okUnlessEmpty(path.assign(_allowedTargetPath.view()));
}

NyxDicSRContextConstraint* NyxDicSemanticRelation::firstContextConstraint() const {
  return *contextConstraints().as<NyxDicSRContextConstraint>().begin();
}

HRESULT NyxDicSemanticRelation::getContextConstraint(NyxDicSRContextConstraint** found) const {
  // The child is tested before the out pointer: without a constraint the answer is S_FALSE even
  // for a null found, and E_FAIL comes only when there is something to give.
  return giveIfPresent(firstContextConstraint(), found);
}

HRESULT NyxDicSemanticRelation::GetContextConstraint(WEMIDicSRContextConstraint** found) const {
  return bindIfPresent(firstContextConstraint(), found);
}

HRESULT NyxDicSemanticRelation::GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** found) const {
  return bindIfPresent(contextConstraints().Search(&name), found);
}

HRESULT NyxDicSemanticRelation::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const {
  return bindIfPresent(patternConstraints().Search(&name), found);
}

HRESULT NyxDicSemanticRelation::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == "AllowedTargetPath") {
    _allowedTargetPath.assign(value);
  } else if (tag == "MinorSensitive") {
    _isMinorSensitive = AttributeWords::isYes(value);
  } else {
    return NyxDicElement::setAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicSemanticRelation::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "AllowedTargetPath") {
    value = _allowedTargetPath;
  } else if (tag == "MinorSensitive") {
    value.assign(AttributeWords::yesOrNo(_isMinorSensitive));
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicSemanticRelation::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  // Only what departs from the defaults is listed: a relation with neither attribute declared adds
  // nothing to the base's list, while one that is not minor sensitive adds MinorSensitive="No".
  if (!_isMinorSensitive) attributes.add("MinorSensitive", "No");
  if (!_allowedTargetPath.empty()) attributes.add("AllowedTargetPath", _allowedTargetPath);
  return S_OK;
}

HRESULT NyxDicSemanticRelation::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicElement::getNestedDeclarations(declarations);
  appendConstraints(declarations);
  return S_OK;
}

HRESULT NyxDicSemanticRelation::writeCache(NyxDicTagWriter& writer) const {
  return writeCacheElement(writer, properties(), contextConstraints(), patternConstraints());
}

void NyxDicSemanticRelation::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  collectConstraintLists(lists);
}

HRESULT NyxDicSemanticRelation::FlushAll() {
  removeConstraints();
  return NyxDicElement::FlushAll();
}
