// The authorized values and the default value of an attribute mask.

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/MissingLabel.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnum.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

/// The label of a value that only the mask knows, from the nearest class whose catalogue has one. The key is the one
/// that the value would have in a range of the attribute.
QAVUnicodeString labelOfMaskValue(const NyxDicGenericClass& context, const NyxDicAttribute& attribute,
                                  const QAVUnicodeString& value) {
  // Goes from the class up through its super elements, so a label of the class itself wins over an
  // inherited one.
  for (const NyxDicGenericWithAttributes* level = &context; level; level = level->superElement()) {
    // For a class tag Part, an attribute Color and the value Red the key is
    // Part.Color.Range.Equal.Red.
    QAVUnicodeString key = level->GetNLSTag() + "." + attribute.name().view() + ".Range.Equal." + value;
    level->CheckNLSTag(key);
    // Each level is looked up under its own package, since a super element may belong to a
    // different one.
    QAVUnicodeString label = QAVMsgCatalog::BuildMessage(level->GetPackageName(), key);
    if (!label.empty()) return label;
  }
  return labelInPlaceOfMissing(value);
}

}  // namespace

// Authorized values

HRESULT NyxDicAttributeMask::GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char iNLS) {
  // Callers must tell four outcomes apart: an error without a target, S_OK with an empty list for
  // a volatile one, S_FALSE when nothing is authorized or the lookup failed, and S_OK with the
  // values.
  values.RemoveAll();
  if (!_Target) return NYX_ERROR(*this << ", _Target is NULL");
  if (_isVolatile) return S_OK;

  const NyxDicAttribute& attribute = *simpleTarget();
  if (_authorizedPresence == Presence::Unknown) fetchAuthorizedValues(attribute);
  if (_authorizedPresence != Presence::Present) return S_FALSE;

  // When no class can be found to translate with, the plain values are returned instead of a
  // failure.
  const NyxDicGenericClass* context = iNLS ? translationContext() : nullptr;
  if (context) return translateAuthorizedValues(attribute, *context, values);
  values = _AuthorizedValues;
  return S_OK;
}

// Takes over the attribute's values as long as the mask has none of its own. A failure leaves the
// state Unknown, so the next call tries again.
void NyxDicAttributeMask::fetchAuthorizedValues(const NyxDicAttribute& attribute) {
  QAVListValQAVUnicodeString declared;
  if (FAILED(attribute.GetAuthorizedValues(declared, false))) {
    NYX_ERROR("NyxDicAttribute::GetAuthorizedValues() failed...");
    return;
  }
  // Has to be decided before the list is moved away on the next line.
  _authorizedPresence = declared.empty() ? Presence::Absent : Presence::Present;
  _AuthorizedValues = std::move(declared);
}

// Settles an Unknown state by running the getter, whose list is thrown away; passing false spares
// the translation. For a mask without target, or with a volatile one, the state stays Unknown and
// the answer is false.
bool NyxDicAttributeMask::hasAuthorizedValues() {
  if (_authorizedPresence == Presence::Unknown) {
    QAVListValQAVUnicodeString values;
    GetAuthorizedValues(values, false);
  }
  return _authorizedPresence == Presence::Present;
}

/// The class of the owning mask; null, with an error line, when there is none.
const NyxDicGenericClass* NyxDicAttributeMask::translationContext() const {
  const NyxDicMask* mask = owningMask();
  if (mask && mask->getTarget()) return mask->getTarget();

  // Two causes are reported apart: an owner that leads to no class, and no owner at all.
  if (const NyxDicObj* owner = getOwnedBy()) {
    NYX_ERROR("Oops, getTarget() upon '" << owner->GetXNLSTag() << "' returned NULL");
  } else {
    const QAVUnicodeString packageName = GetPackageName();
    NYX_ERROR("Oops, getOwnedBy() upon this='" << getName() << "' returned NULL. this->GetPackageName()='"
                                               << packageName << "'");
  }
  return nullptr;
}

/// Appends one label for each of the mask's own values, so that the two lists match position by position.
HRESULT NyxDicAttributeMask::translateAuthorizedValues(const NyxDicAttribute& attribute,
                                                       const NyxDicGenericClass& context,
                                                       QAVListValQAVUnicodeString& labels) const {
  QAVListValQAVUnicodeString declaredValues;
  QAVListValQAVUnicodeString declaredLabels;
  attribute.GetAuthorizedValues(declaredValues, false);
  // Without declared values the map below stays empty and each label is searched for by
  // labelOfMaskValue().
  if (!declaredValues.empty()) {
    if (const HRESULT rc = attribute.GetAuthorizedValues(declaredLabels, true); FAILED(rc)) return rc;
  }

  // Holds views and pointers into the two declared lists, which must not change while the map is
  // in use.
  NyxOrderedMap<std::string_view, const QAVUnicodeString*> labelByValue;
  // The shorter list sets the limit; a value left without a label is treated like one that only
  // the mask knows.
  for (int position = 1; position <= std::min(declaredValues.Size(), declaredLabels.Size()); ++position) {
    labelByValue.insert({declaredValues[position].view(), &declaredLabels[position]});
  }
  for (const QAVUnicodeString& value : _AuthorizedValues) {
    const auto* declared = labelByValue.find(value.view());
    // Matching goes by value because the mask may hold fewer values, in another order. If the
    // attribute has A, B, C labelled a, b, c and the mask has C, A, the result is c, a.
    labels.Append(declared ? *declared->value : labelOfMaskValue(context, attribute, value));
  }
  return S_OK;
}

// Replaces the mask's list after checking it against the attribute. The check runs over the whole
// input before anything is stored, so a refused list leaves the mask as it was.
HRESULT NyxDicAttributeMask::SetAuthorizedValues(const QAVListValQAVUnicodeString& values) {
  if (!_Target) return NYX_ERROR("AttributeMask " << *this << "- _Target is NULL");
  if (_isVolatile) return NYX_ERROR("AttributeMask " << *this << "- Invalid Type for _Target");

  QAVListValQAVUnicodeString declared;
  if (const HRESULT rc = simpleTarget()->GetAuthorizedValues(declared, false); FAILED(rc)) {
    NYX_ERROR("Failed to recover authorized values for '" << _Target->GetXNLSTag() << "'");
    return rc;
  }
  for (const QAVUnicodeString& value : values) {
    // An attribute that declares no values sets no limit, and any list is accepted.
    if (declared.empty() || declared.Locate(value)) continue;
    NYX_ERROR("'" << value << "' is not a valid authorized value for '" << _Target->GetXNLSTag() << "'");
    NYX_TRACE(0, "Authorized values (input arg)=[" << concatNameList(values) << "]");
    NYX_TRACE(0, "Authorized values (metadata) =[" << concatNameList(declared) << "]");
    if (NYX_IS_TRACED(2)) NYX_CALL_STACK();
    return E_FAIL;
  }

  _AuthorizedValues = values;
  // From here on the attribute's values are no longer fetched. An empty input also counts as
  // Present.
  _authorizedPresence = Presence::Present;
  return S_OK;
}

// Refuses whatever it is given; SetAuthorizedValues() is the way to restrict the values.
HRESULT NyxDicAttributeMask::SetAuthorizedValue(const WEMIDicEnumerator*) { return NYX_ERROR("DEPRECATED METHOD"); }

HRESULT NyxDicAttributeMask::GetAuthorizedValueEnum(WEMIDicEnum** enumeration) const {
  // The flag is static, so the warning appears once per run for all masks together, not once for
  // each.
  if (static bool hasWarned = false; !std::exchange(hasWarned, true)) {
    NYX_TRACE(0, "--- WARNING --- this='" << getTypeAndName()
                                          << "': the usage of the 'GetAuthorizedValueEnum' deprecated method possibly "
                                             "reveals an out-of-date algorithm. It should be be replaced by the "
                                             "recommended method: 'GetAuthorizedValues'");
    if (NYX_IS_TRACED(2)) NYX_CALL_STACK();
  }
  // The caller must pass the address of a null pointer; one that is already set is refused rather
  // than overwritten.
  if (!enumeration || *enumeration) return NYX_ERROR(_INVALID_INPUT);
  if (!_Target) return NYX_ERROR(*this << " is not attached to any Simple or Volatile, _Target is NULL");
  if (_isVolatile) {
    NYX_WARNING(" invalid method call for element " << GetXNLSTag());
    return S_FALSE;
  }

  // This is the attribute's own enumeration, so a narrower list given to SetAuthorizedValues() is
  // not reflected in it.
  const NyxDicEnum* type = simpleTarget()->enumeration();
  if (!type) return S_FALSE;
  return SUCCEEDED(mq::bind_Interface(type, enumeration)) ? S_OK : NYX_ERROR("QueryInterface(WEMIDicEnum) failed ");
}

// The default value

HRESULT NyxDicAttributeMask::GetDefaultValue(QAVUnicodeString& value, int* index, unsigned char iNLS) {
  // Emptied first so that no old text survives an error or S_FALSE. The index is optional and is
  // written only when there is a default.
  value = "";
  if (iNLS) NYX_TRACE(0, "The default value of " << *this << " is not translated");

  // The attribute is asked once; a default set on the mask also ends the Unknown state and so
  // takes precedence.
  if (_defaultPresence == Presence::Unknown) {
    if (!_Target) return NYX_ERROR("AttributeMask " << *this << " is not attached to any Simple, _Target is NULL");
    if (_isVolatile) {
      NYX_TRACE(0, "A Volatile gives no default value to " << *this);
      return S_FALSE;
    }
    fetchDefaultValue(*simpleTarget());
  }
  if (_defaultPresence == Presence::Absent) return S_FALSE;

  value = _defaultText;
  if (index) *index = _defaultIndex;
  return S_OK;
}

void NyxDicAttributeMask::fetchDefaultValue(const NyxDicAttribute& attribute) {
  attribute.GetDefaultValue(_defaultText, &_defaultIndex);
  const bool mayBeEmpty = NyxDicLoadSwitches::get().enableEmptyStringAsDefaultValue &&
                          attribute.getPrimitiveType() == WEMDicPRIMITIVE_STRING;
  // Normally an empty text means no default. With the switch on and a string attribute the text
  // cannot decide, so the attribute is asked: a declared default of "" is then Present, and with
  // the switch off Absent.
  const bool hasDefault = mayBeEmpty ? attribute.HasDefaultValue() != 0 : !_defaultText.empty();
  _defaultPresence = hasDefault ? Presence::Present : Presence::Absent;
}

HRESULT NyxDicAttributeMask::SetDefaultValue(const QAVUnicodeString& value) {
  if (value.empty()) return NYX_ERROR(" " << _INVALID_INPUT);
  QAVListValQAVUnicodeString authorized;
  // Anything but S_OK, S_FALSE included, means there is no list to check against, and the text is
  // stored as it is. A volatile target gives S_OK with an empty list, so its default is refused
  // below.
  if (GetAuthorizedValues(authorized, false) != S_OK) return storeDefaultValue(value);

  if (!authorized.Locate(value)) {
    NYX_ERROR(" Invalid Default Value '" << value << "' for AttributeMask '" << GetXNLSTag()
                                         << "'. It should be one of the following values [" << authorized.Size()
                                         << "] '" << concatNameList(authorized, "; ") << "'");
    // A refused value also withdraws the earlier default. The state becomes Absent and not
    // Unknown, so the attribute's default is not fetched in its place.
    _defaultText = "";
    _defaultPresence = Presence::Absent;
    if (NYX_IS_TRACED(2)) NYX_CALL_STACK();
    return E_FAIL;
  }

  // A volatile attribute authorizes nothing, so this one is simple.
  const NyxDicAttribute& attribute = *simpleTarget();
  const NyxDicEnum* enumeration = attribute.enumeration();
  // When the target is something other than an enumeration there is no enumerator to find, and the
  // authorized text is enough.
  if (attribute.getTarget() && !enumeration) return storeDefaultValue(value);

  NyxDicEnumerator* enumerator = enumeration ? enumeration->getEnumerator(value) : nullptr;
  // Covers both a missing enumeration and one that lacks the value. Unlike the refusal above, this
  // leaves the earlier default in place.
  if (!enumerator) {
    NYX_WARNING("- Could not set Default Value:" << value << " for AttributeMask " << *this);
    return E_FAIL;
  }
  // Enumerator, index and text are updated together, so that both forms of GetDefaultValue()
  // describe the same value.
  keepDefaultEnumerator(enumerator);
  _defaultIndex = enumerator->value();
  return storeDefaultValue(value);
}

HRESULT NyxDicAttributeMask::storeDefaultValue(const QAVUnicodeString& value) {
  _defaultText = value;
  _defaultPresence = Presence::Present;
  return S_OK;
}

HRESULT NyxDicAttributeMask::GetDefaultValue(WEMIDicEnumerator** enumerator) const {
  // Gives the enumerator kept by one of the setters; fetchDefaultValue() records only the text and
  // the index.
  return mq::bind_Interface(_defaultEnumerator.get(), enumerator);
}

HRESULT NyxDicAttributeMask::SetDefaultValue(const WEMIDicEnumerator* enumerator) {
  auto* implementation = mq::nyx_cast<NyxDicEnumerator*>(enumerator);
  if (!implementation) return E_FAIL;
  keepDefaultEnumerator(implementation);
  return S_OK;
}

/// With the name of its enumeration, which a removed enumerator forgets.
void NyxDicAttributeMask::keepDefaultEnumerator(NyxDicEnumerator* enumerator) {
  _defaultEnumerator = enumerator;
  // An enumerator outside any enumeration resets the name, so that the one of an earlier default
  // does not linger.
  const NyxDicEnum* enumeration = enumerator->get_Enum();
  _defaultEnumName = enumeration ? enumeration->getName() : NyxDicIdentificator();
}
