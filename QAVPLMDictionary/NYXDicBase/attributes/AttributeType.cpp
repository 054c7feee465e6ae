// The type of a simple attribute and the target of a relationship.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicPrimitive.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"

using namespace AttributeInternals;
using namespace AttributeWords;

// Null covers both a missing target and a target of another kind, so callers can test for a
// primitive without looking at _Target first.
NyxDicPrimitive* NyxDicAttribute::primitive() const {
  NyxDicElement* const type = _Target.get();
  return type && type->kind() == WEMDicPRIMITIVE ? nyx_element_cast<NyxDicPrimitive>(type) : nullptr;
}

NyxDicEnum* NyxDicAttribute::enumeration() const {
  NyxDicElement* const type = _Target.get();
  return type && type->kind() == WEMDicENUM ? nyx_element_cast<NyxDicEnum>(type) : nullptr;
}

/// An enumeration that is no longer the type must forget its user, since nothing else would tell it of a removal.
void NyxDicAttribute::replaceTarget(const NyxDicElement* target) {
  // The removal must come before the assignment below, because enumeration() reads _Target.
  // Setting the same enumeration again skips it, so the existing registration stays.
  if (NyxDicEnum* former = enumeration(); former && former != target) former->removeUsedByAttribute(this);
  _Target = const_cast<NyxDicElement*>(target);
}

// Registration comes after replaceTarget so that enumeration() finds the new type. Only a simple
// attribute that is not null registers as a user, and a failure to register is returned although
// the type has already changed.
HRESULT NyxDicAttribute::setType(const NyxDicElement* type) {
  if (!type) return NYX_ERROR(_INVALID_INPUT);
  replaceTarget(type);
  NyxDicEnum* const used = isSimple() && !isNull() ? enumeration() : nullptr;
  return used ? used->addUsedByAttribute(this) : S_OK;
}

HRESULT NyxDicAttribute::SetType(const WEMIDicElement* type) { return setType(mq::nyx_cast<NyxDicElement*>(type)); }

HRESULT NyxDicAttribute::setPrimitive(const NyxDicPrimitive& primitive) {
  replaceTarget(&primitive);
  return S_OK;
}

// The interface has to lead back to a NyxDicPrimitive; otherwise the result is E_FAIL and the
// former type stays.
HRESULT NyxDicAttribute::SetPrimitive(const WEMIDicPrimitive* primitive) {
  const auto* element = mq::nyx_cast<NyxDicPrimitive*>(primitive);
  return element ? setPrimitive(*element) : E_FAIL;
}

// Unlike setType, this registers no user with an enumeration; it only ends the registration with a
// former one, through replaceTarget. A null target is refused before anything changes.
HRESULT NyxDicAttribute::setTarget(const NyxDicElement* targetClass) {
  if (!targetClass) return NYX_ERROR(_INVALID_INPUT);
  replaceTarget(targetClass);
  return S_OK;
}

HRESULT NyxDicAttribute::SetTarget(const WEMIDicClass* targetClass) {
  return setTarget(mq::nyx_cast<NyxDicElement*>(targetClass));
}

// The pointer handed in must already hold null. A null argument or a pointer that is already
// filled gives E_FAIL, so an element the caller still holds is not overwritten.
HRESULT NyxDicAttribute::getType(NyxDicElement** type) const { return type && !*type ? getTarget(type) : E_FAIL; }

HRESULT NyxDicAttribute::GetType(WEMIDicElement** type) const {
  if (!type) return E_FAIL;
  // S_FALSE is a success code too, so a caller that tests with SUCCEEDED cannot tell a missing
  // type from one that was handed out.
  return _Target ? mq::bind_Interface(_Target.get(), type) : S_FALSE;
}

HRESULT NyxDicAttribute::getTarget(NyxDicElement** target) const { return giveIfAny(target, _Target.get()); }

HRESULT NyxDicAttribute::GetTarget(WEMIDicClass** target) const {
  // A primitive is refused here rather than passed on to be bound as a class. With no target at
  // all primitive() is null, so that case goes on to S_FALSE.
  if (!target || primitive()) return E_FAIL;
  return _Target ? mq::bind_Interface(_Target.get(), target) : S_FALSE;
}

HRESULT NyxDicAttribute::GetPrimitive(WEMIDicPrimitive** primitive) const {
  if (!primitive) return E_FAIL;
  return _Target ? _Target->bind_Interface(WEMDicUNDEF, reinterpret_cast<void**>(primitive)) : S_OK;
}

// An enumeration is reported as WEMDicPRIMITIVE_ENUMERATION. A missing target, or one of another
// kind such as a class, gives WEMDicPRIMITIVE_UNDEF.
WEMDicPRIMITIVEType NyxDicAttribute::getPrimitiveType() const {
  if (const NyxDicPrimitive* type = primitive()) return type->Primitive();
  return enumeration() ? WEMDicPRIMITIVE_ENUMERATION : WEMDicPRIMITIVE_UNDEF;
}

QAVUnicodeString NyxDicAttribute::getPrimitiveName() const {
  const WEMDicPRIMITIVEType type = getPrimitiveType();
  if (type != WEMDicPRIMITIVE_UNDEF) return QAVUnicodeString(NyxDicPrimitive::typeWord(type));
  NYX_ERROR("this='" << GetXNLSTag() << "': Invalid WEMDicPRIMITIVEType value=" << type);
  return {};
}

bool NyxDicAttribute::isEnumeration() const {
  // An own range takes precedence: an attribute whose type is an enumeration but which has its own
  // range answers false.
  if (isSimple()) return enumeration() && !ownRange();
  NYX_ERROR("Method call is not valid for element " << GetXNLSTag());
  return false;
}

HRESULT NyxDicAttribute::IsEnumeration(unsigned char* isEnumerated) const {
  // For an attribute that is not simple, isEnumeration() logs an error and answers false, and the
  // result is E_FAIL whatever give returns.
  const HRESULT rc = give(isEnumerated, isEnumeration());
  return isSimple() ? rc : E_FAIL;
}

bool NyxDicAttribute::isBinary() const {
  if (!isSimple()) {
    NYX_ERROR(" Method is not valid for element " << *this);
    return false;
  }
  // A missing target is only logged. getPrimitiveType() then yields WEMDicPRIMITIVE_UNDEF, so the
  // answer is false.
  if (!_Target) NYX_ERROR(" Data member _Target is NULL. Failed to process " << *this);
  const WEMDicPRIMITIVEType type = getPrimitiveType();
  return type == WEMDicPRIMITIVE_BINARY || type == WEMDicPRIMITIVE_CLOB;
}

unsigned char NyxDicAttribute::IsMultiLine() const {
  // The property counts for a String alone and is not looked up for other types. Its text must be
  // exactly "Yes"; "yes" or "1" gives false.
  return getPrimitiveType() == WEMDicPRIMITIVE_STRING &&
         isYes(getPropertyValue(QAVHwoPropertiesKeysPrivate::Multiline));
}

HRESULT NyxDicAttribute::SetMaxLength(int length) {
  setKindField(length);
  return S_OK;
}

HRESULT NyxDicAttribute::GetMaxLength(int* length) const { return give(length, maxLength()); }

HRESULT NyxDicAttribute::SetMagnitude(const QAVUnicodeString* magnitude) {
  if (!magnitude) return E_FAIL;
  editDetails()._Magnitude = *magnitude;
  return S_OK;
}

HRESULT NyxDicAttribute::GetMagnitude(QAVUnicodeString* magnitude) const {
  return give(magnitude, details()._Magnitude);
}
