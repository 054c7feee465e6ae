/*
 * Presents one attribute to the knowledge library as a type, permissions, a default parameter and
 * the limits on its values. The constructor works these out once, in a fixed order: the type
 * first, then the controller and the default, and last the authorized values and the range, which
 * are stored on the manipulator of the default parameter and so need it to exist. Without a type
 * the later steps are skipped. Names, labels, lengths and properties are instead read from the
 * attribute at each call, so they follow later changes while the computed part does not.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicAttributeInfosLetter.h"

#include <charconv>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/elements/MissingLabel.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/DefaultParameter.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

using PropertyKeys = QAVHwoPropertiesKeysPrivate;

QAVIType_var realTypeOf(const NyxDicAttribute& attribute, const QAVIParmDictionary& types) {
  QAVUnicodeString magnitude;
  attribute.GetMagnitude(&magnitude);
  if (magnitude.empty()) return types.GetRealType();
  if (QAVIType_var type = types.FindMagnitude(magnitude)) return type;
  NYX_ERROR("QAVIParmDictionary::FindMagnitude('" << magnitude << "') returned NULL");
  return types.GetRealType();
}

/// The knowledge type of one value; empty when there is none.
QAVIType_var valueTypeOf(const NyxDicAttribute& attribute) {
  if (attribute.isEnumeration()) {
    const NyxDicEnum* enumeration = attribute.enumeration();
    // The enumeration is handed to its package before it is returned as a type. A failure to
    // publish does not withhold it.
    if (enumeration) enumeration->ProjectInJYRDico();
    return enumeration;
  }
  if (!attribute.primitive()) return nullptr;

  const QAVIParmDictionary_var types = QAVHwoGlobalFunctions::GetParmDictionary();
  switch (attribute.getPrimitiveType()) {
    case WEMDicPRIMITIVE_BOOLEAN:
    case WEMDicPRIMITIVE_LOGICAL: return types->GetBooleanType();
    case WEMDicPRIMITIVE_INTEGER: return types->GetIntegerType();
    case WEMDicPRIMITIVE_DOUBLE: return realTypeOf(attribute, *types);
    case WEMDicPRIMITIVE_STRING: return types->GetStringType();
    case WEMDicPRIMITIVE_DATE: return types->GetDateType();
    case WEMDicPRIMITIVE_ENUMERATION: return types->GetEnumereType();
    default: return nullptr;
  }
}

/// An attribute may hand a real out as the process's locale writes it, and the knowledge library reads a point only.
void restoreDecimalPoint(const NyxDicAttribute& attribute, QAVUnicodeString& number) {
  // Limited to doubles, since a comma in a text belongs to the value. With a comma as the decimal
  // point, "2,5" becomes "2.5".
  if (attribute.getPrimitiveType() == WEMDicPRIMITIVE_DOUBLE)
    number.ReplaceSubString(NyxDicData::env().decimalPoint(), ".");
}

QAVListOfDouble secondsIn(const QAVListValQAVUnicodeString& texts) {
  QAVListOfDouble times;
  for (const QAVUnicodeString& text : texts) {
    // Texts that are no number are left out: "10", "x", "20" gives 10 and 20.
    if (long seconds = 0; text.ConvertToNum(&seconds)) times.Append(static_cast<double>(seconds));
  }
  return times;
}

/// As "%g" writes it, in any locale.
QAVUnicodeString shortTextOf(double number) {
  constexpr int significantDigits = 6;
  // The longest result has 13 characters, as in "-1.23457e-308", so it fits. to_chars writes no
  // end mark, hence the explicit length below.
  char text[16];
  const char* end = std::to_chars(text, std::end(text), number, std::chars_format::general, significantDigits).ptr;
  return {text, static_cast<std::size_t>(end - text)};
}

bool listsHaveAuthorizedValues() {
  // Read once, at the first call; a later change of the variable has no effect in this process.
  static const bool areDisabled = isVariableSet("DISABLE_MULTIVAL_AUTH_VALUE");
  return !areDisabled;
}

// Links the name of a range clause to the end of the range that it sets and to whether that end
// belongs to the range. A clause nested in Between goes by the second, shorter name.
struct BoundClause {
  std::string_view tag;
  std::string_view tagInBetween;
  QAVHwoBound QAVHwoParmManipulator::*end;
  QAVHwoBound::Kind kind;
};

constexpr BoundClause kBoundClauses[] = {
    {"LessThan", "Max", &QAVHwoParmManipulator::maximum, QAVHwoBound::Kind::Exclusive},
    {"LessThanEqual", "MaxEqual", &QAVHwoParmManipulator::maximum, QAVHwoBound::Kind::Inclusive},
    {"GreaterThan", "Min", &QAVHwoParmManipulator::minimum, QAVHwoBound::Kind::Exclusive},
    {"GreaterThanEqual", "MinEqual", &QAVHwoParmManipulator::minimum, QAVHwoBound::Kind::Inclusive},
};

// The tag argument chooses which of the two names to compare. MinEqual with 5, looked up by
// tagInBetween, sets the minimum to 5 inclusive. An unknown name or a value that is no number
// leaves the range alone, and a later clause for the same end replaces an earlier one.
void applyBound(const NyxDicRangeClause& clause, std::string_view BoundClause::*tag, QAVIHwoParm& parameter) {
  const auto* row = std::ranges::find(kBoundClauses, clause.name().view(), tag);
  double value = 0;
  if (row == std::end(kBoundClauses) || !clause.value().ConvertToNum(&value)) return;
  parameter.Manipulator().*row->end = {value, row->kind};
}

}  // namespace

NyxDicAttributeInfosLetter::NyxDicAttributeInfosLetter(NyxDicAttribute& attribute)
    : _attribute(QAVRef<NyxDicAttribute>::retain(&attribute)) {
  ComputeCaches();
}

NyxDicAttributeInfosLetter::~NyxDicAttributeInfosLetter() = default;

// What is computed once

void NyxDicAttributeInfosLetter::ComputeCaches() {
  ComputeCacheForType();
  if (!_type) return;
  if (const auto controller = ownPropertyOf(*_attribute, PropertyKeys::AttributeController); !controller.empty()) {
    _controller = QAVJyrAccessorsMgt::GetController(QAVUnicodeString(controller));
  }
  ComputeCacheForValues();
}

void NyxDicAttributeInfosLetter::ComputeCacheForType() {
  WEMDicPLMEXPOSITION exposition = WEMDicPLMEXPOSITION_UNDEF;
  _attribute->GetPLMExposition(&exposition);
  if (exposition != WEMDicPLMEXPOSITION_PUBLIC && exposition != WEMDicPLMEXPOSITION_EXTERNAL) return;
  _valueType = valueTypeOf(*_attribute);
  if (!_valueType) return;

  unsigned char isMultiValuated = false;
  unsigned char isMandatory = false;
  WEMDicPROTECTION protection = WEMDicPROTECTION_UNDEF;
  _attribute->GetMultiValuated(&isMultiValuated);
  _attribute->GetMandatory(&isMandatory);
  _attribute->GetProtection(&protection);

  // A list keeps both: _type is the list type, _valueType the type of its items. Units and
  // magnitudes therefore go by _valueType.
  _type = isMultiValuated ? QAVHwoGlobalFunctions::GetParmDictionary()->GetListType() : _valueType;
  _isExternal = exposition != WEMDicPLMEXPOSITION_PUBLIC;
  if (!_isExternal || protection == WEMDicPROTECTION_EXTERNALIN) _permissions |= Permissions_writable;
  if (!isDeprecatedByProperty(*_attribute)) _permissions |= Permissions_visible;
  if (isMandatory) _permissions |= Permissions_mandatory;
}

void NyxDicAttributeInfosLetter::ComputeCacheForValues() {
  if (FAILED(ComputeDefaultValue()) || !_defaultValue) return;
  const bool isEnumerated = _type->IsaSortOf(QAVHwoGlobalFunctions::GetParmDictionary()->GetEnumereType());
  // The values of a single enumeration and, when the variable disables them, those of lists are
  // not stored; GetAuthorizedValues then reads the texts from the attribute.
  if (!isEnumerated && (IsSimple() || listsHaveAuthorizedValues())) storeAuthorizedValues();
  GetMinMax();
}

HRESULT NyxDicAttributeInfosLetter::ComputeDefaultValue() {
  NyxDicDefaultSource source;
  source.itemTypeName = _valueType->Name();
  source.isUnsetWithoutValue = !_attribute->HasDefaultDefault();
  // The variant stays null, so the text is the only source. Without a text an integer is made as
  // 0, and it is marked unset only when HasDefaultDefault is false.
  _isDefaultDeclared = _attribute->HasDefaultDefault() && _attribute->GetDefaultValue(source.text) == S_OK;
  restoreDecimalPoint(*_attribute, source.text);
  return makeDefaultParameter(_type, source, _defaultValue);
}

void NyxDicAttributeInfosLetter::storeAuthorizedValues() {
  QAVListValQAVUnicodeString texts;
  _attribute->GetAuthorizedValues(texts, false);
  if (texts.empty()) return;

  const QAVIParmDictionary_var types = QAVHwoGlobalFunctions::GetParmDictionary();
  QAVHwoParmManipulator& manipulator = _defaultValue->Manipulator();
  const bool isReal = _valueType->IsaSortOf(types->GetRealType());
  // Integers stay texts, as strings do. The flag tells the numeric GetAuthorizedValues whether it
  // has numbers to give.
  _areAuthorizedValuesNumbers = isReal || _type == types->GetDateType();
  if (!_areAuthorizedValuesNumbers) {
    manipulator.authorizedTexts = std::move(texts);
    return;
  }
  for (QAVUnicodeString& text : texts) restoreDecimalPoint(*_attribute, text);
  manipulator.authorizedNumbers = isReal ? ConvertStringsInDoubles(texts) : secondsIn(texts);
  // Only a magnitude converts; for a plain real the handle is empty. The stored numbers of a
  // magnitude are thus in MKS units.
  if (const QAVIHwoMagnitude_var magnitude = _valueType) {
    for (double& number : manipulator.authorizedNumbers) number = magnitude->ConvertToMKS(number);
  }
}

void NyxDicAttributeInfosLetter::GetMinMax() {
  NyxDicRange* range = nullptr;
  if (FAILED(_attribute->getRange(&range))) return;
  for (const NyxDicRangeClause* clause : range->clauses()) {
    // Between itself matches no row, so this call does nothing for it and its ends come from the
    // nested clauses: MinEqual 0 and Max 10 give a range from 0 inclusive to 10 exclusive.
    applyBound(*clause, &BoundClause::tag, *_defaultValue);
    if (clause->name() != "Between") continue;
    for (const NyxDicRangeClause* end : clause->clauses()) applyBound(*end, &BoundClause::tagInBetween, *_defaultValue);
  }
}

// Name and label

QAVUnicodeString NyxDicAttributeInfosLetter::Name() const { return _attribute->Name(); }

HRESULT NyxDicAttributeInfosLetter::labelInContextOf(const QAVIType_var& type, QAVUnicodeString& label) const {
  // Each conversion gives an empty handle when the type is not of that kind. E_FAIL for neither
  // lets NLSName go on to its fallbacks.
  if (const WEMIDicClass_var context = type) return _attribute->GetNLSValue(label, context.get());
  if (const WEMIDicRelationClass_var context = type) return _attribute->GetNLSValue(label, context.get());
  return E_FAIL;
}

HRESULT NyxDicAttributeInfosLetter::NLSName(const QAVIType_var& type, QAVUnicodeString& label) const {
  label.clear();
  const QAVITypeExtension_var business = type;
  if (!business) return E_INVALIDARG;

  HRESULT rc = labelInContextOf(type, label);
  if (FAILED(rc) && business->GetNature() == QAVHwoTypeQualification::Nature::Extension) {
    rc = labelInContextOf(QAVSuperTypeOf(*type), label);
  }
  if (SUCCEEDED(rc)) return rc;
  // A label made from the name comes with S_FALSE, which still passes SUCCEEDED, so a caller that
  // wants a declared label must look at the exact code.
  label = labelInPlaceOfMissing(Name());
  return S_FALSE;
}

// Access

bool NyxDicAttributeInfosLetter::CanBeWrittenOnlyOnce(bool& atCreation) const {
  const std::string_view moment = ownPropertyOf(*_attribute, PropertyKeys::CanBeWrittenOnlyOnce);
  atCreation = moment == PropertyKeys::CanBeWrittenOnlyOnce_AtCreation;
  return atCreation || moment == PropertyKeys::CanBeWrittenOnlyOnce_Later;
}

bool NyxDicAttributeInfosLetter::HasCustoUserAccess(bool& canWrite) const {
  const WEMDicCUSTOUSERACCESS access = _attribute->GetCustoUserAccess();
  // A result of true with canWrite false means access without the right to write.
  canWrite = access == WEMDicCUSTOUSERACCESS_READWRITE;
  return access != WEMDicCUSTOUSERACCESS_NONE;
}

// Values

HRESULT NyxDicAttributeInfosLetter::GetDefaultValue(QAVIHwoParm_var& value) const {
  value = _defaultValue;
  return S_OK;
}

bool NyxDicAttributeInfosLetter::IsUnsetByDefault(bool& hasDefault) const {
  hasDefault = _isDefaultDeclared;
  return !_attribute->HasDefaultDefault();
}

HRESULT NyxDicAttributeInfosLetter::GetAuthorizedValues(QAVListValQAVUnicodeString& values) const {
  values.RemoveAll();
  if (_defaultValue) {
    const QAVHwoParmManipulator& manipulator = _defaultValue->Manipulator();
    // storeAuthorizedValues fills either the texts or the numbers, not both. Numbers come back in
    // their stored form, after any conversion to MKS, and with six significant digits: 1234567 is
    // returned as "1.23457e+06".
    values = manipulator.authorizedTexts;
    for (const double number : manipulator.authorizedNumbers) values.Append(shortTextOf(number));
  }
  if (values.empty()) _attribute->GetAuthorizedValues(values, false);
  return values.empty() ? S_FALSE : S_OK;
}

HRESULT NyxDicAttributeInfosLetter::GetAuthorizedValues(QAVListOfDouble& values) const {
  values.RemoveAll();
  if (!_defaultValue) return S_FALSE;
  if (!_areAuthorizedValuesNumbers) return E_INVALIDARG;
  values = _defaultValue->Manipulator().authorizedNumbers;
  return values.empty() ? S_FALSE : S_OK;
}

void NyxDicAttributeInfosLetter::DefaultManipulationUnit(QAVIHwoUnit_var& unit) const {
  unit = nullptr;
  const std::string_view symbol = ownPropertyOf(*_attribute, PropertyKeys::ManipulationUnit);
  // Only a magnitude can have a unit, and the word null in the property counts as none. The unit
  // was cleared first, so these cases give an empty handle, as an unknown symbol does.
  if (!QAVIHwoMagnitude_var(_valueType) || symbol.empty() || symbol == "null") return;
  unit = QAVHwoGlobalFunctions::GetParmDictionary()->FindUnit(symbol);
  if (!unit) NYX_ERROR("QAVHwoGlobalFunctions::GetParmDictionary()->FindUnit('" << symbol << "') returned NULL");
}

int NyxDicAttributeInfosLetter::GetMaxLength() const {
  int length = 0;
  _attribute->GetMaxLength(&length);
  return length;
}

bool NyxDicAttributeInfosLetter::IsMultiline() const { return hasTrueProperty(*_attribute, PropertyKeys::Multiline); }

bool NyxDicAttributeInfosLetter::IsFaceted() const { return _attribute->IsFaceted(); }

// Properties

HRESULT NyxDicAttributeInfosLetter::GetPropertyValue(const QAVUnicodeString& name, QAVIValue_var& value) const {
  QAVUnicodeString text;
  const HRESULT rc = _attribute->getPropertyValue(name, text, false);
  value = rc == S_OK ? QAVHwoGlobalFunctions::GetVolatileFactory()->CreateString(name, text) : QAVIHwoParm_var();
  return rc;
}

// Appends without clearing, so what the list already held stays.
void NyxDicAttributeInfosLetter::GetProperties(QAVListValQAVIHwoParm_var& properties) const {
  const QAVIHwoParmFactory_var factory = QAVHwoGlobalFunctions::GetVolatileFactory();
  for (const NyxDicProperty* property : _attribute->properties().as<NyxDicProperty>()) {
    if (property->name() == PropertyKeys::ManipulationUnit) continue;
    properties.Append(factory->CreateString(property->Name(), property->getValue()));
  }
}
