// What a discipline declares, how it is written, and how it is checked.

#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// Empty for an exposition that is undeclared or unknown.
std::string_view writtenExpositionWord(WEMDicCUSTOMEREXPOSITION exposition) {
  return exposition == WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY ? "ProgrammerOnly" : customerExpositionWord(exposition);
}

std::string_view orUndefined(std::string_view word) { return word.empty() ? "Undefined" : word; }

// "ProgrammerOnly" is judged like the programmer level. Any other declared exposition conflicts
// only with a package that declares none, and an undeclared one never conflicts.
bool isExposedBeyondPackage(WEMDicCUSTOMEREXPOSITION own, WEMDicCUSTOMEREXPOSITION ofPackage) {
  if (own == WEMDicCUSTOMEREXPOSITION_PROGRAMMER || own == WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY) {
    return ofPackage < WEMDicCUSTOMEREXPOSITION_PROGRAMMER;
  }
  return own != WEMDicCUSTOMEREXPOSITION_UNDEF && ofPackage == WEMDicCUSTOMEREXPOSITION_UNDEF;
}

}  // namespace

// XML attributes

HRESULT NyxDicDiscipline::setAttribute(std::string_view tag, std::string_view value) {
  // readTag runs as an argument, so the value has been stored, or refused, before checkReadBack
  // starts.
  return checkReadBack(*this, tag, value, readTag(tag, value));
}

HRESULT NyxDicDiscipline::readTag(std::string_view tag, std::string_view value) {
  if (tag == "TypeNames") {
    // The result is dropped on purpose of the queueing below: a name that was declared before
    // gives S_FALSE, yet the discipline must still wait for its classes. Without a dictionary the
    // names are recorded, but the tag fails.
    AddClass(QAVUnicodeString(value));
    return dictionary() ? dictionary()->addPendingRefBy_TypeNames(*this) : E_FAIL;
  }
  if (tag == "CreationMode") return SetCreationMode(AttributeWords::isYes(value));
  if (tag == "IsCusto") return SetIsCustoDiscipline(AttributeWords::isYes(value));
  if (tag == "OBRExposition") {
    // The parameter is marked as explicit before the word is parsed, so the mark stays even if the
    // word is unknown and the tag fails.
    addExplicitParameter(NyxDicAttribute::ExplicitOBRExposition);
    const auto level = AttributeWords::codeOf(AttributeWords::kOBRExpositions, value);
    return level ? SetOBRExposition(*level) : E_FAIL;
  }
  if (tag == kCustomerExpositionTag) {
    const auto exposition = parseCustomerExposition(value);
    return exposition ? SetCustomerExposition(*exposition) : E_FAIL;
  }
  // Tags that are not specific to a discipline are left to the base class, as they are in
  // getAttribute.
  return NyxDicElement::setAttribute(tag, value);
}

HRESULT NyxDicDiscipline::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "TypeNames") {
    value = typeNames();
  } else if (tag == "CreationMode") {
    value.assign(AttributeWords::yesOrNo(_CreationMode));
  } else if (tag == "IsCusto") {
    value.assign(AttributeWords::yesOrNo(_IsCusto));
  } else if (tag == "OBRExposition") {
    value.assign(AttributeWords::wordOf(AttributeWords::kOBRExpositions, _OBRExposition));
  } else if (tag == kCustomerExpositionTag) {
    value.assign(customerExpositionWord(_CustomerExposition));
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

QAVUnicodeString NyxDicDiscipline::typeNames() const {
  QAVListValQAVUnicodeString names;
  for (const NyxDicIdentificator& className : _CLASSNAMES) {
    if (!className.IsNull()) names.Append(className.asQUS());
  }
  return concatNameList(names);
}

HRESULT NyxDicDiscipline::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  if (FAILED(rc)) return rc;

  attributes.add("CreationMode", AttributeWords::yesOrNo(_CreationMode));
  if (const std::string_view word = writtenExpositionWord(_CustomerExposition); !word.empty()) {
    attributes.add(kCustomerExpositionTag, word);
  } else if (_CustomerExposition != WEMDicCUSTOMEREXPOSITION_UNDEF) {
    // An undeclared exposition is simply left out, but a value without a word is an error. It is
    // kept in rc instead of being returned at once, so TypeNames is still added to the list.
    rc = NYX_ERROR("'" << int{_CustomerExposition}
                       << "' is an unexpected value for data member _CustomerExposition while processing '"
                       << GetXNLSTag() << "'");
  }
  QAVUnicodeString names = typeNames();
  // The reader splits at blanks unless it sees a ";".
  if (_CLASSNAMES.size() == 1 && names.view().find(' ') != std::string_view::npos) names += ';';
  if (!names.empty()) attributes.add("TypeNames", names);
  return rc;
}

// Children and removal

HRESULT NyxDicDiscipline::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicElement::getNestedDeclarations(declarations);
  for (NyxDicObj* method : _Methods) declarations.Append(method);
  return S_OK;
}

HRESULT NyxDicDiscipline::writeCache(NyxDicTagWriter& writer) const {
  return writeCacheElement(writer, properties(), _Methods);
}

void NyxDicDiscipline::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  // The methods are added to the child lists of the base, so code that walks those lists reaches
  // them too.
  lists.push_back(&_Methods);
}

HRESULT NyxDicDiscipline::FlushAll() {
  // The classes that stay keep its place for a namesake that a later load brings.
  _RESOLVEDCLASSES.clear();
  // The links to other elements are dropped before the discipline's own methods are taken out of
  // the dictionary and the base class flushes the rest. The declared names in _CLASSNAMES are not
  // cleared here.
  _fromClass.reset();
  _BehaviourMethods.clear();
  // This map holds the procedures that were made on the spot, so a pointer obtained from
  // getUsedProcedure must not be relied on after this.
  _localProcedures.clear();
  RemoveFromDictionary(_Methods);
  return NyxDicElement::FlushAll();
}

// Checking

HRESULT NyxDicDiscipline::CheckIntegrity() {
  // The exposition is checked only if the name passed, so a discipline with both problems reports
  // just the first.
  if (SUCCEEDED(checkNameUniqueness()) && SUCCEEDED(checkExposition())) return S_OK;
  NYX_WARNING(" Checking " << *this << " failed");
  return E_FAIL;
}

HRESULT NyxDicDiscipline::checkExposition() const {
  NyxDicPackage* package = getPackage();
  // Without a package there is nothing to compare with, and the check passes.
  if (!package) return S_OK;
  // The result of the getter below is not tested. If it fails without writing, the package counts
  // as undeclared.
  WEMDicCUSTOMEREXPOSITION ofPackage = WEMDicCUSTOMEREXPOSITION_UNDEF;
  package->GetCustomerExposition(ofPackage);
  if (!isExposedBeyondPackage(_CustomerExposition, ofPackage)) return S_OK;

  NYX_WARNING("Inconsistent CustomerExposition declaration between "
              << GetXNLSTag() << " [" << orUndefined(writtenExpositionWord(_CustomerExposition)) << "] and "
              << package->GetXNLSTag() << " [" << orUndefined(customerExpositionWord(ofPackage)) << "]");
  return E_FAIL;
}

// Flags

HRESULT NyxDicDiscipline::GetCreationMode(unsigned char& asSubClass) const {
  asSubClass = _CreationMode;
  return S_OK;
}

HRESULT NyxDicDiscipline::SetCreationMode(unsigned char asSubClass) {
  // Any value but 0 counts as true, so a 2 passed in here is read back as 1.
  _CreationMode = asSubClass != 0;
  return S_OK;
}

HRESULT NyxDicDiscipline::GetIsCustoDiscipline(unsigned char& isCusto) const {
  isCusto = _IsCusto;
  return S_OK;
}

HRESULT NyxDicDiscipline::SetIsCustoDiscipline(unsigned char isCusto) {
  _IsCusto = isCusto != 0;
  return S_OK;
}

HRESULT NyxDicDiscipline::GetCustomerExposition(WEMDicCUSTOMEREXPOSITION* exposition) const {
  // A null pointer is the only failure; an undeclared exposition is returned as it is, with S_OK.
  if (!exposition) return E_FAIL;
  *exposition = _CustomerExposition;
  return S_OK;
}

HRESULT NyxDicDiscipline::SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) {
  _CustomerExposition = exposition;
  return S_OK;
}

HRESULT NyxDicDiscipline::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const {
  // The shared helper returns an empty optional when the declared exposition gives no answer, and
  // that becomes S_FALSE.
  return answerByDeclaredExposition(purpose, _CustomerExposition, isExposed).value_or(S_FALSE);
}

HRESULT NyxDicDiscipline::SetOBRExposition(WEMDicOBREXPOSITION exposition) {
  // Only the value changes. The mark for an explicit declaration is set by readTag, so a level
  // passed on from a class or to one is not recorded as declared through this call.
  _OBRExposition = exposition;
  return S_OK;
}

HRESULT NyxDicDiscipline::createMethod(NyxDikMethod** created) {
  // The new method goes into _Methods, which is written and flushed with the discipline, and not
  // into _BehaviourMethods, which the lookups read.
  return NyxDikMethod::createIn(*this, _Methods, created);
}
