/*
 * Answers the interface calls for one mask entry by looking it up again at each call from the mask
 * and the position. Getters read through `entry()`, which falls back to the blank entry when there
 * is no mask, while setters go through `editEntry()` and fail when it gives null. Questions about
 * values go on to the attribute mask, and those about type and bounds to the masked attribute. The
 * `Verbose` helpers log a missing link in that chain, and their callers turn the null into a
 * failure code.
 */
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicAttributeMask.h"

namespace {

// Common end of the getters that fill a pointer: a null pointer gives `E_FAIL`, anything else is
// assigned. The assignment may convert, as from `bool` to `unsigned char` in `GetMandatory`.
template <class Out, class Value>
HRESULT answerWith(Out* out, const Value& value) {
  if (!out) return E_FAIL;
  *out = value;
  return S_OK;
}

}  // namespace

NyxDicUsingAttributeMaskExt::NyxDicUsingAttributeMaskExt(NyxDicMask* mask, int position)
    : _Mask(QAVRef<NyxDicMask>::retain(mask)), _position(position) {}

NyxDicUsingAttributeMaskExt* NyxDicUsingAttributeMaskExt::from(const QAVBaseUnknown* object) {
  return nyx_element_cast<NyxDicUsingAttributeMaskExt>(const_cast<QAVBaseUnknown*>(object));
}

HRESULT NyxDicUsingAttributeMaskExt::QueryInterface(const IID& iid, void** out) {
  return out ? QAVBaseUnknown::QueryInterface(iid, out) : E_UNEXPECTED;
}

// Where the answers come from

const NyxDicUsingAttributeMask& NyxDicUsingAttributeMaskExt::entry() const {
  // Without a mask the blank entry stands in, so callers can read target and settings with no null
  // check. What takes the mask as an argument still needs `_Mask` tested first.
  return _Mask ? _Mask->get_UsingAttributeMask(_position) : NyxDicUsingAttributeMask::blank();
}

// For an entry that points straight to its attribute this makes a new object, so hold the result
// in a `QAVRef` for as long as it is used.
QAVRef<NyxDicAttributeMask> NyxDicUsingAttributeMaskExt::attributeMask() const {
  return _Mask ? entry().getTarget(*_Mask) : nullptr;
}

QAVRef<NyxDicAttributeMask> NyxDicUsingAttributeMaskExt::VerboseGetTarget() const {
  QAVRef<NyxDicAttributeMask> target = attributeMask();
  if (!target) NYX_ERROR("VerboseGetTarget");
  return target;
}

NyxDicElement* NyxDicUsingAttributeMaskExt::VerboseMaskedElement() const {
  NyxDicElement* element = entry().getTargetElement();
  if (!element) NYX_ERROR("VerboseMaskedElement failed" << *this);
  return element;
}

NyxDicAttribute* NyxDicUsingAttributeMaskExt::VerboseMaskedAttribute() const {
  NyxDicElement* element = VerboseMaskedElement();
  auto* attribute = nyx_element_cast<NyxDicAttribute>(element);
  // Logged only when there is an element of another class; a missing one has already been reported
  // by `VerboseMaskedElement`.
  if (element && !attribute) NYX_ERROR("Method to be completed for Volatile" << *this);
  return attribute;
}

// Forwards to a getter of the masked attribute, given as a member pointer. `value` is passed on
// unchecked, so a null pointer is left to that getter.
template <class Value>
HRESULT NyxDicUsingAttributeMaskExt::askAttribute(HRESULT (NyxDicAttribute::*get)(Value*) const, Value* value) const {
  const NyxDicAttribute* attribute = VerboseMaskedAttribute();
  return attribute ? (attribute->*get)(value) : E_FAIL;
}

// As an element

HRESULT NyxDicUsingAttributeMaskExt::GetName(QAVString* name) const {
  return _Mask ? answerWith(name, entry().getName(*_Mask).asInefficientQAVString()) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetPackage(WEMIDicPackage** package) {
  return mq::bind_Interface(_Mask ? _Mask->getPackage() : nullptr, package);
}

HRESULT NyxDicUsingAttributeMaskExt::GetNLSTag(QAVUnicodeString& tag) const {
  // A target also proves that `_Mask` is set, as the blank entry has none. The name below relies
  // on this when it dereferences the mask.
  const NyxDicObj* target = entry().target();
  if (!target) {
    NYX_WARNING("_OwnedBy is NULL for " << *this);
    return E_FAIL;
  }
  tag = target->GetNLSTag();
  // The dot is written only after a prefix: target tag "T" and entry "M_A" give "T.M_A", and an
  // empty target tag gives just "M_A". The tag is already filled in when `CheckNLSTag` decides the
  // result.
  if (!tag.empty()) tag += '.';
  tag += entry().getName(*_Mask).view();
  return target->CheckNLSTag(tag);
}

HRESULT NyxDicUsingAttributeMaskExt::GetAllAttributes(QAVListValQAVUnicodeString& names,
                                                      QAVListValQAVUnicodeString& values, int full) const {
  if (!_Mask) return E_FAIL;
  NyxDicXMLAttributes attributes(full != 0);
  attributes.add("Name", entry().getName(*_Mask));
  attributes.add("Order", entry().order());
  // Access mode and mandatory flag are listed only when the entry sets them itself; a value that
  // comes from the attribute is left out.
  if (const auto mode = entry().ownAccessMode()) {
    attributes.add("AccessMode", AttributeWords::wordOf(AttributeWords::kAccessModes, *mode));
  }
  if (const auto isMandatory = entry().ownMandatory()) {
    attributes.add("Mandatory", AttributeWords::yesOrNo(*isMandatory));
  }
  const QAVRef<NyxDicAttributeMask> target = attributeMask();
  if (target) target->FeedAsTargetName(attributes);
  // Runs with or without a target: a caller that gets `E_FAIL` for a missing one still finds the
  // name, the order and the entry's own settings in the lists.
  attributes.appendTo(names, values);
  return target ? S_OK : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetUuid(QAVDbBinary* uuid) const {
  return answerWith(uuid, QAVDbBinary(QAVUuid::generate()));
}

HRESULT NyxDicUsingAttributeMaskExt::GetURL(QAVDbBinary& url) {
  // This uuid is drawn separately from the one `GetUuid` gives, so the two cannot be matched, nor
  // can two URLs of the same entry.
  return _Mask ? NyxDicObj::buildURL(_Mask->get_PackageName(), QAVUuid::generate(), url) : E_FAIL;
}

// The entry

HRESULT NyxDicUsingAttributeMaskExt::GetTarget(WEMIDicAttributeMask** target) {
  // The temporary reference lasts until the end of the whole expression, which keeps a newly made
  // attribute mask alive during `bind_Interface`.
  return target ? mq::bind_Interface(attributeMask().get(), target) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::SetTarget(const WEMIDicAttributeMask* target) {
  return setTarget(mq::nyx_cast<NyxDicAttributeMask*>(target));
}

HRESULT NyxDicUsingAttributeMaskExt::setTarget(const NyxDicAttributeMask* target) {
  // The mask goes along because the entry compares its stored name with the one derived from the
  // mask. `editEntry()` gives non-null only when `_Mask` is set. A null target is refused by the
  // entry with `E_FAIL`.
  return editEntry() ? editEntry()->setTarget(*_Mask, target) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetAccessMode(WEMDicACCESSMODE* mode) {
  // The entry's own mode wins, and the attribute is asked only when there is none. A blank entry
  // therefore ends in `askAttribute`, with an error line and `E_FAIL`.
  const auto own = entry().ownAccessMode();
  return own ? answerWith(mode, *own) : askAttribute(&NyxDicAttribute::GetAccessMode, mode);
}

HRESULT NyxDicUsingAttributeMaskExt::SetAccessMode(WEMDicACCESSMODE mode) {
  // A code out of range returns `E_FAIL` but still changes the entry: its own mode is gone, and
  // `GetAccessMode` then answers from the attribute.
  return editEntry() ? editEntry()->setAccessMode(mode) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetMandatory(unsigned char* mandatory) {
  const auto own = entry().ownMandatory();
  // `own` tests whether a flag is set, not its value: an entry set to false writes 0 and does not
  // ask the attribute.
  return own ? answerWith(mandatory, *own) : askAttribute(&NyxDicAttribute::GetMandatory, mandatory);
}

HRESULT NyxDicUsingAttributeMaskExt::SetMandatory(unsigned char mandatory) {
  // Any non-zero value becomes true, so 2 reads back as 1. Either value counts as the entry's own
  // from then on.
  return editEntry() ? editEntry()->setMandatory(mandatory) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetOrder(int* order) {
  return _Mask ? answerWith(order, entry().order()) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::SetOrder(int order) { return editEntry() ? editEntry()->setOrder(order) : E_FAIL; }

// Its attribute mask

HRESULT NyxDicUsingAttributeMaskExt::GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) {
  // The local reference keeps the attribute mask alive during the call, as nothing else may hold
  // it.
  const QAVRef<NyxDicAttributeMask> target = VerboseGetTarget();
  return target ? target->GetAuthorizedValues(values, translated) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetHelpValues(QAVListValQAVUnicodeString& values) {
  const QAVRef<NyxDicAttributeMask> target = VerboseGetTarget();
  return target ? target->GetHelpValues(values) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetDefault(QAVUnicodeString& value, unsigned char translated) {
  const QAVRef<NyxDicAttributeMask> target = attributeMask();
  const HRESULT rc = target ? target->GetDefaultValue(value, nullptr, translated) : E_FAIL;
  // Only `S_FALSE` goes further. A missing target has given `E_FAIL` and leaves here, which is why
  // `target` can be used below without a check.
  if (rc != S_FALSE || !NyxDicLoadSwitches::get().enableEmptyStringAsDefaultValue) return rc;

  // Under that switch, the empty text is the default of a free string.
  WEMDicPRIMITIVEType type = WEMDicPRIMITIVE_UNDEF;
  if (FAILED(GetType(&type))) return NYX_ERROR("Could not get Primitive Type for " << *this);
  // `GetType` reports an enumeration as a string too, so the type alone does not tell a free
  // string; `IsEnumeration` sorts them out. `value` stays as `GetDefaultValue` left it.
  return type == WEMDicPRIMITIVE_STRING && !target->IsEnumeration() ? S_OK : S_FALSE;
}

// Asks quietly: no attribute mask means 0, without an error line.
unsigned char NyxDicUsingAttributeMaskExt::IsEnumeration() const {
  const QAVRef<NyxDicAttributeMask> target = attributeMask();
  return target && target->IsEnumeration();
}

// The masked attribute

HRESULT NyxDicUsingAttributeMaskExt::GetTargetSimple(WEMIDicSimple** simple) {
  // Casts the element here instead of calling `VerboseMaskedAttribute`, so an element of another
  // class reaches `bind_Interface` as null and writes no line of its own.
  return simple ? mq::bind_Interface(nyx_element_cast<NyxDicAttribute>(VerboseMaskedElement()), simple) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetTargetElementName(QAVUnicodeString& name) {
  // Any element has a name, so this one need not be a `NyxDicAttribute`, unlike for the type and
  // the bounds.
  const NyxDicElement* element = VerboseMaskedElement();
  return element ? answerWith(&name, element->Name()) : E_FAIL;
}

HRESULT NyxDicUsingAttributeMaskExt::GetTargetElementNLSValue(QAVUnicodeString& label) {
  const auto* member = nyx_element_cast<NyxDicClassElement>(VerboseMaskedElement());
  // Does not return yet, so that a missing mask is reported as well when both are absent.
  if (!member) NYX_ERROR("Could not solve target Simple for UsingAttributeMask " << *this);
  if (!_Mask) return NYX_ERROR("Internal data member _Mask is NULL for UsingAttributeMask " << *this);
  if (!member) return E_FAIL;

  const NyxDicGenericClass* context = _Mask->getTarget();
  if (!context) return NYX_ERROR("Could not recover target Class or RelationClass for Mask " << *_Mask);
  if (context->kind() == WEMDicRELATIONCLASS) return NYX_ERROR("Oops ! Still need to do something here !");
  if (!mq::isOfKind(*context, WEMDicCLASS, /*isExact=*/false)) {
    return NYX_ERROR("Invalid target [" << *context << "] for Mask " << *_Mask);
  }
  // The label is asked for in the context of the masked class. An empty one counts as a failure,
  // though `label` has been overwritten by then.
  label = member->getNLSValue(context);
  return label.empty() ? E_FAIL : S_OK;
}

// Leaves out what is missing and reports nothing: class `C` and attribute `A` give "C.A", no class
// gives ".A", and neither gives ".".
QAVUnicodeString NyxDicUsingAttributeMaskExt::GetQualifiedAttributeName() {
  const NyxDicGenericClass* maskedClass = _Mask ? _Mask->getTarget() : nullptr;
  const NyxDicElement* element = entry().getTargetElement();
  QAVUnicodeString name = maskedClass ? maskedClass->Name() : "";
  name += '.';
  if (element) name += element->name().view();
  return name;
}

HRESULT NyxDicUsingAttributeMaskExt::GetType(WEMDicPRIMITIVEType* type) {
  const NyxDicAttribute* attribute = VerboseMaskedAttribute();
  if (!attribute) {
    // The caller gets a defined value even on this failure. The failure for a missing primitive
    // further down leaves `*type` untouched.
    answerWith(type, WEMDicPRIMITIVE_UNDEF);
    return NYX_ERROR("Could not get MaskedSimple");
  }
  // Comes before the primitive is looked at, so an enumeration answers as a string whether or not
  // it has one.
  if (attribute->enumeration()) return answerWith(type, WEMDicPRIMITIVE_STRING);
  if (!attribute->primitive()) return NYX_ERROR("MaskedSimple->GetPrimitive () failed");
  return answerWith(type, attribute->getPrimitiveType());
}

HRESULT NyxDicUsingAttributeMaskExt::GetCollectionType(WEMDicCOLLECTION* collection) {
  return askAttribute(&NyxDicAttribute::GetCollectionType, collection);
}

// The bounds have no counterpart in the entry, so unlike the access mode they come straight from
// the attribute.
HRESULT NyxDicUsingAttributeMaskExt::GetLower(int* lower) { return askAttribute(&NyxDicAttribute::GetLower, lower); }

HRESULT NyxDicUsingAttributeMaskExt::GetUpper(int* upper) { return askAttribute(&NyxDicAttribute::GetUpper, upper); }

HRESULT NyxDicUsingAttributeMaskExt::GetMagnitude(QAVUnicodeString* magnitude) {
  return askAttribute(&NyxDicAttribute::GetMagnitude, magnitude);
}

HRESULT NyxDicUsingAttributeMaskExt::GetMaxLength(int* length) {
  return askAttribute(&NyxDicAttribute::GetMaxLength, length);
}

HRESULT NyxDicUsingAttributeMaskExt::GetMultiValuated(unsigned char* multiValuated) {
  return askAttribute(&NyxDicAttribute::GetMultiValuated, multiValuated);
}

HRESULT NyxDicUsingAttributeMaskExt::GetExtendedEnterprise(unsigned char* extended) {
  const NyxDicAttribute* attribute = VerboseMaskedAttribute();
  // `IsExtendedEnterprise` returns its value instead of filling a pointer, so `askAttribute` does
  // not fit here.
  return attribute ? answerWith(extended, attribute->IsExtendedEnterprise()) : E_FAIL;
}

// Must not use the `Verbose` helpers: when they find no element they stream the object into their
// error line, which would lead back here without end. If `GetName` fails for want of a mask, the
// name is simply left empty.
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicUsingAttributeMaskExt& entry) {
  QAVString name;
  entry.GetName(&name);
  const NyxDicEmofObject* masked = entry.entry().getTargetElement();
  return stream << name << "(" << masked << ")";
}
