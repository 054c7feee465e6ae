// What an attribute owner declares: its flags, XML attributes, properties and children.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/CustomerExposition.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"

using AttributeWords::yesOrNo;

namespace {

/// Only the owners of attributes can declare this exposition.
constexpr std::string_view kProgrammerOnly = "ProgrammerOnly";

}  // namespace

// Answers through the pointer, so a null one gives `E_FAIL` before anything is written.
HRESULT NyxDicGenericWithAttributes::GetAbstract(unsigned char* isAbstract) const {
  if (!isAbstract) return E_FAIL;
  *isAbstract = _isAbstract;
  return S_OK;
}

// Any non-zero value counts as abstract, so the flag holds a plain true or false whatever the
// caller passes.
HRESULT NyxDicGenericWithAttributes::SetAbstract(unsigned char isAbstract) {
  _isAbstract = isAbstract != 0;
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::GetCustomerExposition(WEMDicCUSTOMEREXPOSITION* exposition) const {
  if (!exposition) return E_FAIL;
  *exposition = customerExposition();
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) {
  _CustomerExposition = static_cast<signed char>(exposition);
  return S_OK;
}

// The programmers-only case is tested first because its word is kept in this file; `setAttribute`
// tests for the same word before it parses the others.
std::string_view NyxDicGenericWithAttributes::declaredExpositionWord() const {
  return isForProgrammersOnly() ? kProgrammerOnly : customerExpositionWord(customerExposition());
}

// A declared exposition decides first, and its own result code is passed on. Otherwise the modeler
// type of the package decides, and the answer is `S_FALSE`. Without a package `isExposed` is left
// as the caller set it, so callers should initialise it.
HRESULT NyxDicGenericWithAttributes::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose,
                                                         unsigned char& isExposed) const {
  // For this question, programmers-only counts as the ordinary programmer exposition.
  const auto declared = isForProgrammersOnly() ? WEMDicCUSTOMEREXPOSITION_PROGRAMMER : customerExposition();
  unsigned char isDeclaredExposed = false;
  // The test is whether there is a result at all, not whether it is a success: an `S_OK`, which is
  // zero, also ends the search here.
  if (const auto rc = answerByDeclaredExposition(purpose, declared, isDeclaredExposed)) {
    isExposed = isDeclaredExposed;
    return *rc;
  }

  const NyxDicPackage* package = getPackage();
  if (!package) return S_FALSE;
  switch (package->modelerType()) {
    case NyxDicModelerType::Custo:
    case NyxDicModelerType::Deployment:
    case NyxDicModelerType::Specialization: isExposed = true; break;
    // In a top package an abstract class is hidden unless it is OBR derivable; a concrete one is
    // exposed either way.
    case NyxDicModelerType::Top: isExposed = !_isAbstract || IsOBRDerivable(); break;
    default: isExposed = false;
  }
  return S_FALSE;
}

// The result code is ignored on purpose: with no package nothing is written, and the initial false
// stands.
bool NyxDicGenericWithAttributes::isPublic() const {
  unsigned char isExposed = false;
  IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed);
  return isExposed;
}

HRESULT NyxDicGenericWithAttributes::setAttribute(std::string_view tag, std::string_view value) {
  // The comparison is exact: any other text, "yes" included, makes the class concrete and is not
  // reported.
  if (tag == "Abstract") return SetAbstract(value == "Yes");
  if (tag == "CustomerExposition") {
    if (value == kProgrammerOnly) return SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY);
    const auto exposition = parseCustomerExposition(value);
    // An unknown word is reported as a failure and leaves the earlier exposition in place.
    return exposition ? SetCustomerExposition(*exposition) : reportTag(E_FAIL, tag, value);
  }
  // Only the name is recorded here, and the dictionary is told that it is pending. Without a
  // dictionary the tag fails before `_SuperName` changes.
  if (tag == "SuperName") {
    NyxDictionary* const registry = dictionary();
    if (!registry) return reportTag(E_FAIL, tag, value);
    _SuperName = NyxDicIdentificator(value);
    _isSuperNameKept = false;
    return reportTag(registry->addPendingSuperName(this, value), tag, value);
  }
  return reportTag(NyxDicElement::setAttribute(tag, value), tag, value);
}

// Hands `rc` back unchanged, so that callers can wrap their return value in it. `S_FALSE` is no
// failure and writes no report.
HRESULT NyxDicGenericWithAttributes::reportTag(HRESULT rc, std::string_view tag, std::string_view value) const {
  if (FAILED(rc)) reportFailedTag(*this, tag, value);
  return rc;
}

HRESULT NyxDicGenericWithAttributes::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "Abstract") {
    value.assign(yesOrNo(_isAbstract));
  } else if (tag == "CustomerExposition") {
    value.assign(declaredExpositionWord());
  } else if (tag == "SuperName") {
    value.assign(declaredSuperName().view());
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicGenericWithAttributes::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  // The name comes from the bound super class, not from the declared text, so a class whose super
  // is not bound lists no "SuperName".
  if (_SuperClass) addUnderUnsafeRule(attributes, "SuperName", _SuperClass->name().view());
  // "No" is written only in a detailed listing, and a customization never lists the tag.
  if (modelerType() != NyxDicModelerType::Custo && (_isAbstract || attributes.isDetailed())) {
    attributes.add("Abstract", yesOrNo(_isAbstract));
  }
  return S_OK;
}

NyxDicModelerType NyxDicGenericWithAttributes::modelerType() const {
  const NyxDicPackage* package = getPackage();
  return package ? package->modelerType() : NyxDicModelerType::Unknown;
}

// The result code is dropped, so a caller that must tell a missing property from an empty one
// needs the other form.
QAVUnicodeString NyxDicGenericWithAttributes::getPropertyValue(const QAVUnicodeString& name,
                                                               unsigned char inherited) const {
  QAVUnicodeString value;
  getPropertyValue(name, value, inherited);
  return value;
}

// Climbs until a level has a non-empty value. If the class has "A" empty and its super has "A" as
// "x", the inherited search gives "x". When no level has one, the result is that of the topmost
// level.
HRESULT NyxDicGenericWithAttributes::getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value,
                                                      unsigned char inherited) const {
  for (const Self* level = this;; level = level->_SuperClass) {
    const HRESULT rc = level->NyxDicElement::getPropertyValue(name, value, false);
    if ((SUCCEEDED(rc) && !value.empty()) || !inherited || !level->_SuperClass) return rc;
  }
}

// The nearest declaration of a name wins. With A=1 here, and A=2 and B=3 in the super, the lists
// end as A, B and 1, 3. Unlike in `getPropertyValue`, a name listed with an empty value still
// hides the inherited one.
HRESULT NyxDicGenericWithAttributes::getPropertyNamesAndValues(QAVListValQAVUnicodeString& names,
                                                               QAVListValQAVUnicodeString& values,
                                                               unsigned char inherited) const {
  NyxDicElement::getPropertyNamesAndValues(names, values, false);
  if (inherited && _SuperClass) {
    NyxOrderedSet<QAVUnicodeString> listed;
    for (const QAVUnicodeString& name : names) listed.insert(name);
    for (const Self* super = _SuperClass; super; super = super->_SuperClass) {
      QAVListValQAVUnicodeString superNames, superValues;
      super->getPropertyNamesAndValues(superNames, superValues, false);
      for (int i = 1; i <= superNames.Size(); ++i) {
        // The set must see the name before the next lines move it out of the list. Names and
        // values are appended in pairs, which keeps their positions matched.
        if (!listed.insert(superNames[i])) continue;
        names.Append(std::move(superNames[i]));
        values.Append(std::move(superValues[i]));
      }
    }
  }
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicGenericWithAttributes::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicElement::getNestedDeclarations(declarations);
  for (NyxDicObj* attribute : _ATTRIBUTES) declarations.Append(attribute);
  return S_OK;
}

bool NyxDicGenericWithAttributes::hasNestedDeclarations() const {
  return !properties().empty() || !_ATTRIBUTES.empty();
}

void NyxDicGenericWithAttributes::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_ATTRIBUTES);
}

// The attribute lists are discarded first, while the attributes and the links to the hierarchy
// still stand; the base class flushes last. Its result is not passed on.
HRESULT NyxDicGenericWithAttributes::FlushAll() {
  discardAttributeListsFromHere();
  RemoveFromDictionary(_ATTRIBUTES);
  leaveHierarchy();
  NyxDicElement::FlushAll();
  return S_OK;
}
