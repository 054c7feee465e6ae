#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRContextConstraint.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"

HRESULT NyxDicSRContextConstraint::IsExplicit(unsigned char& isExplicit) const {
  isExplicit = IsExplicit();
  return S_OK;
}

HRESULT NyxDicSRContextConstraint::GetContextDefinition(QAVString& definition) const {
  return IsExplicit() ? okUnlessEmpty(definition.assign(_definition.view())) : E_FAIL;
}

HRESULT NyxDicSRContextConstraint::GetValidityCheck(QAVString& check) const {
  return okUnlessEmpty(check.assign(_validityCheck.view()));
}

HRESULT NyxDicSRContextConstraint::acceptOwner(const NyxDicObj* owner) const {
  if (owner && (owner->kind() == WEMDicSUBRELATIONSHIP || owner->kind() == WEMDicSEMANTICRELATION)) return S_OK;
  return NYX_ERROR("illegal input argument: " << owner);
}

const char* NyxDicSRContextConstraint::contextTypeWord() const {
  return IsExplicit() ? "Explicit" : IsUserDefined() ? "UserDefined" : "Implicit";
}

HRESULT NyxDicSRContextConstraint::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == "Name") return setName(NyxDicIdentificator(value));
  if (tag == "ContextType") {
    _contextType = value == "Explicit"      ? ContextType::Explicit
                   : value == "UserDefined" ? ContextType::UserDefined
                                            : ContextType::Implicit;
  } else if (tag == "ContextDefinition") {
    _definition.assign(value);
  } else if (tag == "ValidityCheck") {
    _validityCheck.assign(value);
  } else {
    return NyxDicElement::setAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicSRContextConstraint::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "ContextType") {
    value = contextTypeWord();
  } else if (tag == "ContextDefinition") {
    value = _definition;
  } else if (tag == "ValidityCheck") {
    value = _validityCheck;
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicSRContextConstraint::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", name());
  attributes.add("ContextType", contextTypeWord());
  if (IsExplicit()) attributes.add("ContextDefinition", _definition);
  if (!_validityCheck.empty()) attributes.add("ValidityCheck", _validityCheck);
  return S_OK;
}
