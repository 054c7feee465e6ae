/*
 * Holds what a path declares about itself and answers for it, composes its full name from that of
 * its owner, and checks which owners it may have. The multiplicity and the bounds stay empty until
 * a setter is called: the getters put the defaults in their answers without storing them, so that
 * writing can leave out what was never declared. Constraints live in the second base class, which
 * is why child lists and removal each handle them beside the attributes.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRContextConstraint.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"

namespace {

constexpr std::string_view kAllowedTargetPath = "AllowedTargetPath";

// The getters with a pointer for their result share this null test; a null pointer gives
// `E_INVALIDARG` and nothing is written.
template <class Out, class Value>
HRESULT giveValue(Out* out, const Value& value) {
  if (!out) return E_INVALIDARG;
  *out = value;
  return S_OK;
}

}  // namespace

// The constraint owner is given this same object as its `NyxDicObj`. That part is built first,
// because the class names it first among its bases.
NyxDicPath::NyxDicPath()
    : NyxDicGenericWithAttributes(WEMDicSUBRELATIONSHIP), NyxDicConstraintOwner(static_cast<NyxDicObj&>(*this)) {}

HRESULT NyxDicPath::GetMultiValuated(unsigned char* isMultiValuated) const {
  return giveValue(isMultiValuated, _isMultiValuated.value_or(false));
}

HRESULT NyxDicPath::GetLower(int* lower) const { return giveValue(lower, _lower.value_or(kDefaultLower)); }

HRESULT NyxDicPath::GetUpper(int* upper) const { return giveValue(upper, _upper.value_or(kUnbounded)); }

HRESULT NyxDicPath::SetMultiValuated(unsigned char isMultiValuated) {
  _isMultiValuated = isMultiValuated != 0;
  return S_OK;
}

HRESULT NyxDicPath::SetLower(int lower) {
  _lower = lower;
  return S_OK;
}

HRESULT NyxDicPath::SetUpper(int upper) {
  _upper = upper;
  return S_OK;
}

HRESULT NyxDicPath::GetProtection(WEMDicPROTECTION* protection) const { return giveValue(protection, _protection); }

HRESULT NyxDicPath::SetProtection(WEMDicPROTECTION protection) {
  _protection = protection;
  return S_OK;
}

HRESULT NyxDicPath::GetSemantics(QAVUnicodeString* semantics) const { return giveValue(semantics, _semantics); }

HRESULT NyxDicPath::SetSemantics(const QAVUnicodeString* semantics) {
  if (!semantics) return E_INVALIDARG;
  _semantics = *semantics;
  return S_OK;
}

HRESULT NyxDicPath::GetAllowedTargetPath(QAVString& path) const { return okUnlessEmpty(path = _allowedTargetPath); }

HRESULT NyxDicPath::setProperty(const QAVString* key, const QAVString* value) {
  // A refused key leaves the path unchanged.
  if (!key || !value || *key != kAllowedTargetPath) return E_FAIL;
  NYX_TRACE(0, "What ?    this='" << GetXNLSTag() << "', " << *key << "=" << *value);
  _allowedTargetPath = *value;
  return S_OK;
}

HRESULT NyxDicPath::getProperty(const QAVString* key, QAVString* value) const {
  return key && *key == kAllowedTargetPath ? giveValue(value, _allowedTargetPath) : E_FAIL;
}

HRESULT NyxDicPath::ProducePathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                               QAVUnicodeString& category) const {
  // An unnamed path fails before any of the three results is touched.
  if (name().IsNull()) return E_INVALIDARG;
  const NyxDicObj* owner = getOwnedBy();
  // A path "Uses" owned by "Part" gives "Part.Uses"; without an owner, or with an unnamed one, it
  // gives "Uses".
  pathTypeName = !owner || owner->getName().IsNull() ? Name() : owner->getName().asQUS() + "." + Name();

  if (Nyx_InstanceTypeProject_RoleAndCategoryReplaced()) {
    role.clear();
    category.clear();
    return S_OK;
  }
  // The semantics serve as the category, and are set before the role is looked up, so they are
  // there whatever `GetRole` answers.
  category = _semantics;
  return GetRole(&role);
}

HRESULT NyxDicPath::GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** found) const {
  return mq::bind_Interface(contextConstraints().Search(&name), found);
}

HRESULT NyxDicPath::GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const {
  return mq::bind_Interface(patternConstraints().Search(&name), found);
}

HRESULT NyxDicPath::acceptOwner(const NyxDicObj* owner) const {
  // A missing owner is treated as the undefined kind, and so refused like any kind not listed.
  switch (owner ? owner->kind() : WEMDicUNDEF) {
    case WEMDicCLASS:
    case WEMDicEXTENSION:
    case WEMDicRELATIONCLASS:
    case WEMDicPACKAGE: return S_OK;
    default: return E_FAIL;
  }
}

HRESULT NyxDicPath::CheckIntegrity() const {
  // The cast gives null both for no class and for an element of another sort; either way the
  // second message below is logged.
  const auto* owner = nyx_element_cast<NyxDicGenericWithAttributes>(get_Class());
  if (owner && owner->superElement()) return S_OK;

  if (owner) {
    NYX_ERROR(" Illegal usage of '" << GetXNLSTag() << "' in " << owner);
  } else {
    NYX_ERROR(" _Class data member is NULL");
  }
  return NYX_ERROR(" Checking '" << GetXNLSTag() << "' failed");
}

void NyxDicPath::collectChildLists(Lists& lists) {
  NyxDicGenericWithAttributes::collectChildLists(lists);
  collectConstraintLists(lists);
}

HRESULT NyxDicPath::FlushAll() {
  // The constraints and the role link are the path's own additions, so they go before the base
  // class removes the rest.
  removeConstraints();
  _roleEnumerator.reset();
  return NyxDicGenericWithAttributes::FlushAll();
}
