// The default value, the reset value and the authorized values of a simple attribute.

#include <unordered_set>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicRange.h"

using namespace AttributeInternals;

namespace {

/// Numbers are stored with a point, and handed out as the process's locale writes them.
void localizeDecimalPoint(QAVUnicodeString& number) {
  const QAVUnicodeString& decimalPoint = NyxDicData::env().decimalPoint();
  // With a decimal comma, "1.5" becomes "1,5". The text is changed in place, so callers pass a
  // copy whenever the stored form is still needed.
  if (decimalPoint != ".") number.ReplaceSubString(".", decimalPoint);
}

// The values stay as stored unless the type is a Double and the setting asks for localized
// numbers. A String value such as "v1.2" therefore keeps its point.
void localizeAuthorizedValues(const NyxDicAttribute& attribute, QAVListValQAVUnicodeString& values) {
  if (attribute.getPrimitiveType() != WEMDicPRIMITIVE_DOUBLE) return;
  if (!NyxDicEnvVarMgr::getInstance().processDecimalPointInAuthorizedValues()) return;
  for (QAVUnicodeString& value : values) localizeDecimalPoint(value);
}

/// In this mode the empty text is a String's default only where a declaration says so.
bool mustEmptyDefaultBeExplicit() {
  // The mode is read once, at the first call, and kept for the life of the process. A later change
  // of the mode has no effect here.
  static const bool isActive = NyxDictionary::isActiveMode("EmptyStringAsDefaultValue");
  return isActive;
}

/// Null, with an error line, when there is no enumerator behind the interface.
const NyxDicEnumerator* enumeratorBehind(const WEMIDicEnumerator* enumerator) {
  const auto* element = mq::nyx_cast<NyxDicEnumerator*>(enumerator);
  // Two messages tell a null argument from an interface that has no NyxDicEnumerator behind it.
  if (!element) NYX_ERROR((enumerator ? " (NyxDicEnumerator*) iEnumerator->GetImpl() failed" : _INVALID_INPUT));
  return element;
}

// Each value becomes one clause, in list order: "1" and "2" give two clauses that each stand for
// equality. The first failure ends the loop, and clauses created before it remain in the range.
HRESULT addEqualClauses(NyxDicRange& range, const QAVListValQAVUnicodeString& values) {
  const NyxDicIdentificator equal = NyxDicRangeClause::kEqual;
  for (const QAVUnicodeString& value : values) {
    NyxDicRangeClause* clause = nullptr;
    if (FAILED(range.createRangeClause(NyxDicIdentity(equal), clause))) {
      return NYX_ERROR("NyxDicRange::createRangeClause('" << equal << "') failed");
    }
    if (FAILED(clause->setValue(value))) return NYX_ERROR("NyxDicRangeClause::setValue('" << value << "') failed");
  }
  return S_OK;
}

}  // namespace

// Default value

HRESULT NyxDicAttribute::GetDefaultValue(QAVUnicodeString& oValue, int* oIndex) const {
  // Clearing comes first, so a caller that reuses a string never sees an old default, even when
  // the attribute is not simple.
  oValue.clear();
  if (!isSimple()) return S_FALSE;
  // An index of 0 can mean an enumerator whose value is 0 or no default enumerator at all; the
  // text and the return code have to settle which. For an attribute that is not simple the index
  // is left untouched.
  if (oIndex) *oIndex = _DefaultValueEnumerator ? _DefaultValueEnumerator->value() : 0;

  const HRESULT rc = findDefaultValue(oValue);
  if (getPrimitiveType() == WEMDicPRIMITIVE_DOUBLE &&
      NyxDicEnvVarMgr::getInstance().processDecimalPointInDefaultValue()) {
    // Only the caller's copy is localized. The stored default keeps its point, which is the form
    // that is written to files.
    localizeDecimalPoint(oValue);
  }
  return rc;
}

// Sources are tried in a fixed order: the default text, then the name of the default enumerator,
// then the default of the primitive type if _hasDefault is set. With the text "A" and an
// enumerator named "B", the result is "A".
HRESULT NyxDicAttribute::findDefaultValue(QAVUnicodeString& value) const {
  if (!_DefaultValue.IsNull() || _DefaultValueEnumerator) {
    value.assign(_DefaultValue.IsNull() ? _DefaultValueEnumerator->name().view() : _DefaultValue.view());
    return S_OK;
  }
  if (!_hasDefault) return S_FALSE;

  const NyxDicPrimitive* const type = primitive();
  // An enumeration ends up here as well, since primitive() is null for it. The value is cleared so
  // that S_FALSE comes with an empty text, whatever the failed call may have written.
  if (!type || FAILED(NyxDicPrimitive::getDefaultValue(type->Primitive(), value))) {
    NYX_WARNING(" No default value exists for " << *this << ". Should E_FAIL be returned instead of S_FALSE ?");
    value.clear();
    return S_FALSE;
  }
  // Only a String without an explicitly set default is affected by the mode. Other types, and a
  // String whose default was set by a setter, get S_OK here.
  const bool isImplicitEmptyText = type->Primitive() == WEMDicPRIMITIVE_STRING && !_hasExplicitDefaultValue;
  return isImplicitEmptyText && mustEmptyDefaultBeExplicit() ? S_FALSE : S_OK;
}

unsigned char NyxDicAttribute::HasDefaultValue() const {
  QAVUnicodeString value;
  // The comparison has to be with S_OK. S_FALSE, which stands for no default, would also pass a
  // SUCCEEDED test.
  return GetDefaultValue(value) == S_OK;
}

HRESULT NyxDicAttribute::SetDefaultValue(const QAVUnicodeString& value) {
  _DefaultValue = NyxDicIdentificator::shared(value.view());
  // The flag records that a default was declared even if its text is empty, which findDefaultValue
  // needs for a String when the mode for explicit empty defaults is active.
  _hasExplicitDefaultValue = true;
  return S_OK;
}

// A default text set earlier is not cleared and still comes first in findDefaultValue. The
// enumerator is then visible only through the index of GetDefaultValue and in the written
// declaration.
HRESULT NyxDicAttribute::setDefaultValueEnumerator(const NyxDicEnumerator* enumerator) {
  if (!enumerator) return NYX_ERROR(_INVALID_INPUT);
  _DefaultValueEnumerator = const_cast<NyxDicEnumerator*>(enumerator);
  _hasExplicitDefaultValue = true;
  return S_OK;
}

HRESULT NyxDicAttribute::SetDefaultValueEnumerator(const WEMIDicEnumerator* enumerator) {
  const NyxDicEnumerator* const element = enumeratorBehind(enumerator);
  return element ? setDefaultValueEnumerator(element) : E_FAIL;
}

HRESULT NyxDicAttribute::SetDefaultDefault(unsigned char hasDefault) {
  // A multi-valued attribute never gets the type's default. The test uses _isMultiValuated as it
  // stands at this call, so that field must be settled before; on a multi-valued attribute a
  // request for true stores false.
  _hasDefault = hasDefault && !_isMultiValuated;
  return S_OK;
}

// This text is separate from _DefaultValue. findDefaultValue does not read it, so setting it does
// not give the attribute a default value.
HRESULT NyxDicAttribute::SetDefault(const QAVUnicodeString* text) {
  if (!text) return E_FAIL;
  editDetails()._Default = *text;
  return S_OK;
}

HRESULT NyxDicAttribute::GetDefault(QAVUnicodeString* text) const { return give(text, details()._Default); }

// Reset value

const QAVUnicodeString& NyxDicAttribute::declaredResetValue() const { return details()._ResetValue; }

HRESULT NyxDicAttribute::GetResetValue(QAVUnicodeString& value) const {
  value = details()._ResetValue;
  // A reset text wins over a reset enumerator, whose name serves only when the text is empty.
  if (value.empty() && details()._ResetValueEnumerator) value = details()._ResetValueEnumerator->Name();
  return HasResetValue() ? S_OK : S_FALSE;
}

// An empty text counts as no reset value. SetResetValue with an empty text therefore withdraws an
// earlier text, but a reset enumerator still makes the answer true.
unsigned char NyxDicAttribute::HasResetValue() const {
  return !details()._ResetValue.empty() || details()._ResetValueEnumerator;
}

HRESULT NyxDicAttribute::SetResetValue(const QAVUnicodeString& value) {
  editDetails()._ResetValue = value;
  return S_OK;
}

HRESULT NyxDicAttribute::setResetValueEnumerator(const NyxDicEnumerator* enumerator) {
  if (!enumerator) return NYX_ERROR(_INVALID_INPUT);
  editDetails()._ResetValueEnumerator = const_cast<NyxDicEnumerator*>(enumerator);
  return S_OK;
}

HRESULT NyxDicAttribute::SetResetValueEnumerator(const WEMIDicEnumerator* enumerator) {
  const NyxDicEnumerator* const element = enumeratorBehind(enumerator);
  return element ? setResetValueEnumerator(element) : E_FAIL;
}

HRESULT NyxDicAttribute::SetResetOnCloning(unsigned char isReset) {
  _isResetOnCloning = isReset;
  return S_OK;
}

HRESULT NyxDicAttribute::SetResetOnNewVersion(unsigned char isReset) {
  _isResetOnNewVersion = isReset;
  return S_OK;
}

// Authorized values

HRESULT NyxDicAttribute::GetAuthorizedValues(QAVListValQAVUnicodeString& oAuthorizedValues, unsigned char iNLS) const {
  oAuthorizedValues.RemoveAll();
  if (!isSimple()) return NYX_ERROR("Method is not valid for element '" << GetXNLSTag() << "'");
  const HRESULT rc = listAuthorizedValues(oAuthorizedValues, iNLS);
  // Localizing happens here and not in listAuthorizedValues, because applyAuthorizedValues needs
  // the same list in its stored form.
  localizeAuthorizedValues(*this, oAuthorizedValues);
  return rc;
}

/// Fills an empty list with the values as they are stored. `S_FALSE` when the attribute has no list of values.
HRESULT NyxDicAttribute::listAuthorizedValues(QAVListValQAVUnicodeString& values, bool asLabels) const {
  // The attribute's own range comes before its enumeration: when both are present, the enumerators
  // are not consulted. A range that fails to give its values is reported as S_FALSE, not as a
  // failure.
  if (const NyxDicRange* range = ownRange())
    return FAILED(range->getAuthorizedValues(values, asLabels)) ? S_FALSE : S_OK;
  if (!_Target) {
    NYX_TRACE(3, "*** INFO *** No authorized values defined for Simple " << *this);
    return S_FALSE;
  }
  const NyxDicEnum* const type = enumeration();
  if (!type) {
    NYX_TRACE(3, "*** INFO *** Simple " << GetXNLSTag() << " does not refer any Enum nor any Range");
    return S_FALSE;
  }

  for (const NyxDicEnumerator* enumerator : type->enumerators()) {
    values.Append(asLabels ? enumerator->GetNLSValue() : enumerator->Name());
  }
  // For labels an empty list is accepted with S_OK. For names, an enumeration without enumerators
  // is logged and gives S_FALSE.
  if (asLabels || !values.empty()) return S_OK;
  NYX_ERROR("Enum " << *type << " has no Enumerator");
  return S_FALSE;
}

HRESULT NyxDicAttribute::SetAuthorizedValues(const QAVListValQAVUnicodeString& iAuthorizedValues) {
  if (SUCCEEDED(applyAuthorizedValues(iAuthorizedValues))) return S_OK;
  return NYX_ERROR("Error was encounterred while processing '" << GetXNLSTag() << "'");
}

// The first values given to an attribute create a range for them. Once values are declared, by a
// range or an enumeration, the call can only confirm them and adds none.
HRESULT NyxDicAttribute::applyAuthorizedValues(const QAVListValQAVUnicodeString& values) {
  if (!isSimple()) return NYX_ERROR("Method call is valid only for SIMPLE element");
  if (values.empty()) return NYX_ERROR("Input Value List is empty");

  QAVListValQAVUnicodeString declared;
  // The result code is not needed: S_FALSE leaves the list empty, and the emptiness decides which
  // path is taken.
  listAuthorizedValues(declared, /*asLabels=*/false);
  if (!declared.empty()) return confirmAuthorizedValues(values, declared);

  if (FAILED(createRange(nullptr))) return NYX_ERROR("NyxDicAttribute::createRange() failed");
  // createRange has just stored the new range in the attribute, which is why it can be reached
  // here without an output argument.
  return addEqualClauses(*anyRange(), values);
}

/// Callers know the values as `GetAuthorizedValues` gives them, in their locale. The default value is written to files,
/// so it is taken from the declared ones.
HRESULT NyxDicAttribute::confirmAuthorizedValues(const QAVListValQAVUnicodeString& values,
                                                 const QAVListValQAVUnicodeString& declared) {
  // The count and the membership of each value are checked, but not the order. With "1", "2" and
  // "3" declared, the list "3", "1", "2" is accepted, while "1", "2" is refused for its size.
  if (values.size() != declared.size()) return NYX_ERROR("Authorized values have already been defined");

  QAVListValQAVUnicodeString localized = declared;
  localizeAuthorizedValues(*this, localized);
  // The set holds views into the strings of `localized`, so that list must outlive the set and
  // must not change from here on.
  const std::unordered_set<std::string_view> known(localized.begin(), localized.end());
  for (const QAVUnicodeString& value : values) {
    if (!known.contains(value)) {
      return NYX_ERROR("Value '" << value << "' cannot be added to already defined authorized values");
    }
  }

  // These lists count from 1, so this takes the first declared value. If it is stored as "0.5" and
  // shown as "0,5", the default becomes "0.5".
  if (_DefaultValue.IsNull()) _DefaultValue = declared[1];
  // The default may be in either spelling: under a decimal comma, "0,5" is found among the
  // localized values and "0.5" among the declared ones.
  if (known.contains(declaredDefaultValue()) || declared.Locate(declaredDefaultValue())) return S_OK;
  return NYX_ERROR("Value '" << _DefaultValue << "' does not belong to the list of authorized values");
}

// Range

HRESULT NyxDicAttribute::createRange(NyxDicRange** range) {
  if (!isSimple()) return NYX_ERROR("Range can only be created in a Simple. Current element is " << GetXNLSTag());
  if (anyRange()) return NYX_ERROR("Range is already defined for '" << GetXNLSTag() << "'");

  static const NyxDicIdentificator sharedName = "Range";
  NyxDicRange* const created = NyxDicObjCreate<NyxDicRange>(NyxDicIdentity(sharedName), *this);
  if (!created) return NYX_ERROR("new NyxDicRange(Range) failed for '" << GetXNLSTag() << "'");
  editDetails()._Range = created;
  if (range) *range = created;
  return S_OK;
}

HRESULT NyxDicAttribute::getRange(NyxDicRange** range) const { return ownRange() ? give(range, anyRange()) : E_FAIL; }

HRESULT NyxDicAttribute::GetRange(WEMIDicRange** range) const { return mq::bind_Interface(ownRange(), range); }
