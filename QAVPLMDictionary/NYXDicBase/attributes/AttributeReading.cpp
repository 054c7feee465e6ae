// How an attribute takes the XML attributes and the properties of its declaration.

#include <type_traits>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/EnumAsRange.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using namespace AttributeInternals;
using namespace AttributeWords;

namespace {

/// One XML attribute, and the element that it is given to.
struct Declared {
  NyxDicAttribute& attribute;
  std::string_view tag;
  std::string_view value;

  int numberOr(int fallback) const {
    qav::text::parseNumber(value, fallback);
    return fallback;
  }
};

using TagReader = HRESULT (*)(const Declared&);

template <HRESULT (NyxDicAttribute::*set)(unsigned char)>
HRESULT readFlag(const Declared& declared) {
  return (declared.attribute.*set)(isYes(declared.value));
}

/// A setter that only reads the text takes the view itself; one that keeps a text of its own is handed that text.
template <auto set>
HRESULT readText(const Declared& declared) {
  if constexpr (std::is_invocable_v<decltype(set), NyxDicAttribute&, std::string_view>) {
    return (declared.attribute.*set)(declared.value);
  } else {
    return (declared.attribute.*set)(QAVUnicodeString(declared.value));
  }
}

template <HRESULT (NyxDicAttribute::*set)(const QAVUnicodeString*)>
HRESULT readTextOf(const Declared& declared) {
  const QAVUnicodeString value(declared.value);
  return (declared.attribute.*set)(&value);
}

HRESULT readSemantics(const Declared& declared) {
  const QAVUnicodeString semantics(declared.value);
  return declared.attribute.SetSemantics(&semantics);
}

HRESULT keepAsProperty(const Declared& declared) {
  return declared.attribute.NyxDicGenericAttribute::setAttribute(declared.tag, declared.value);
}

// The type

constexpr bool canBeSimpleType(WEMDicPRIMITIVEType type) {
  return type != WEMDicPRIMITIVE_UNDEF && type != WEMDicPRIMITIVE_URL && type != WEMDicPRIMITIVE_ANYOBJECT;
}

template <bool (*isAllowed)(WEMDicPRIMITIVEType)>
HRESULT readType(const Declared& declared) {
  const auto& [attribute, tag, value] = declared;
  const WEMDicPRIMITIVEType type = NyxDicPrimitive::codeOf(value);
  if (!isAllowed(type)) NYX_ERROR("Unexpected value: " << tag << "='" << value << "'");

  const NyxDictionary* const dictionary = attribute.dictionary();
  const NyxDicPrimitive* const primitive = isAllowed(type) && dictionary ? dictionary->getPrimitive(type) : nullptr;
  if (!primitive) return NYX_ERROR("Could not get Primitive for " << tag << "='" << value << "'");
  return attribute.setPrimitive(*primitive);
}

HRESULT readSimpleMaxLength(const Declared& declared) {
  const int length = declared.numberOr(0);
  if (length > 0) return declared.attribute.SetMaxLength(length);
  if (length < 0) return S_OK;
  NYX_TRACE(0, "--- WARNING --- Really ? Is MaxLength=\"" << declared.value << "\" a valid declaration for '"
                                                          << declared.attribute.GetXNLSTag() << "' ?!?");
  return isStrictlyChecked(declared.attribute) ? E_FAIL : S_OK;
}

HRESULT readRelationshipMaxLength(const Declared& declared) {
  const int length = declared.numberOr(0);
  if (length > 0) return declared.attribute.SetMaxLength(length);
  if (length == 0) {
    NYX_TRACE(0, "--- WARNING --- Really ? MaxLength='0' for '" << declared.attribute.GetXNLSTag() << "' ?!?");
  }
  return E_FAIL;
}

/// The type may come later in the declaration, so an attribute without one gets the benefit of the doubt.
HRESULT readMultiline(const Declared& declared) {
  const auto& [attribute, tag, value] = declared;
  const WEMDicPRIMITIVEType type = attribute.getPrimitiveType();
  if (type == WEMDicPRIMITIVE_STRING || type == WEMDicPRIMITIVE_UNDEF) return keepAsProperty(declared);
  return NYX_ERROR("Invalid declaration [" << tag << "=\"" << value << "\"] because '" << attribute.GetXNLSTag()
                                           << "' is a '" << attribute.getPrimitiveName() << "'");
}

// Numbers and codes

HRESULT readLower(const Declared& declared) {
  declared.attribute.addExplicitParameter(NyxDicAttribute::ExplicitLower);
  return declared.attribute.SetLower(declared.numberOr(0));
}

HRESULT readUpper(const Declared& declared) {
  declared.attribute.addExplicitParameter(NyxDicAttribute::ExplicitUpper);
  return declared.attribute.SetUpper(declared.numberOr(-1));
}

/// Arrays and bags can only be set by a program.
HRESULT readCollectionType(const Declared& declared) {
  declared.attribute.addExplicitParameter(NyxDicAttribute::ExplicitCollectionType);
  const auto type = codeOf(kCollections, declared.value);
  if (!type || (*type != WEMDicCOLLECTION_LIST && *type != WEMDicCOLLECTION_SET)) return E_FAIL;
  return declared.attribute.SetCollectionType(*type);
}

HRESULT readProtection(const Declared& declared) {
  const auto protection = codeOf(kProtections, declared.value);
  return protection ? declared.attribute.SetProtection(*protection) : E_FAIL;
}

HRESULT readOBRExposition(const Declared& declared) {
  const auto exposition = codeOf(kOBRExpositions, declared.value);
  if (!exposition) return E_FAIL;
  declared.attribute.addExplicitParameter(NyxDicAttribute::ExplicitOBRExposition);
  return declared.attribute.SetOBRExposition(*exposition);
}

HRESULT readScope(const Declared& declared) {
  const auto scope = codeOf(kScopes, declared.value);
  return scope ? declared.attribute.SetScope(*scope) : E_FAIL;
}

// Tags on their way out

/// The end of the lines that complain about a tag.
QAVUnicodeString usageOf(const Declared& declared) {
  return " tag '" + QAVUnicodeString(declared.tag) + "' is used in the definition of '" +
         declared.attribute.GetXNLSTag() + "'";
}

/// A reference by uuid still works. It is reported as an error only where the current model is being checked.
template <HRESULT (NyxDicAttribute::*defer)(const QAVUnicodeString&)>
HRESULT readUuidReference(const Declared& declared) {
  const auto& [attribute, tag, value] = declared;
  const NyxDicPackage* const package = attribute.getPackage();
  const NyxDictionary* const dictionary = package ? package->dictionary() : nullptr;
  if (!dictionary) return E_FAIL;

  if (package->isCurrentModel() && dictionary->isPackageToBeChecked(attribute.GetPackageName())) {
    logCheckError(attribute, "ObsoleteTag", {QAVUnicodeString(tag), dictionary->getReleaseLevel()});
    NYX_ERROR("Obsolete" << usageOf(declared));
  } else {
    NYX_WARNING("Presumably obsolete" << usageOf(declared));
  }
  return (attribute.*defer)(QAVUnicodeString(value));
}

HRESULT readCustomerExposition(const Declared& declared) {
  NYX_WARNING("Deprecated" << usageOf(declared));
  if (isStrictlyChecked(declared.attribute))
    logCheckError(declared.attribute, "DeprecatedTag", {QAVUnicodeString(declared.tag)});
  return S_OK;
}

HRESULT readMandatory(const Declared& declared) {
  const auto& [attribute, tag, value] = declared;
  if (!attribute.getPackage()) return E_FAIL;
  if (mayDeclareMandatory(attribute)) return attribute.SetMandatory(isYes(value));
  if (isStrictlyChecked(attribute)) {
    logCheckError(attribute, "DeprecatedTag", {QAVUnicodeString(tag)});
    return NYX_ERROR("Deprecated" << usageOf(declared));
  }
  NYX_WARNING("Deprecated" << usageOf(declared));
  return S_OK;
}

HRESULT readVisibility(const Declared& declared) {
  NYX_TRACE(1, "*** WARNING *** Obsolete tag '" << declared.tag << "=\"" << declared.value << "\"' used in '"
                                                << declared.attribute.GetXNLSTag() << "'");
  return S_OK;
}

HRESULT ignoreTag(const Declared&) { return S_OK; }

// The tags of each kind, the most frequent first.

constexpr Word<TagReader> kSimpleTags[] = {
    {"Type", readType<canBeSimpleType>},
    {"Protection", readProtection},
    {"MaxLength", readSimpleMaxLength},
    {"DefaultValue", readText<&NyxDicAttribute::SetDefaultValue>},
    {"TargetName", readText<&NyxDicAttribute::deferTargetName>},
    {"DefaultValueName", readText<&NyxDicAttribute::deferDefaultValueName>},
    {"OBRExposition", readOBRExposition},
    {"HasDefault", readFlag<&NyxDicAttribute::SetDefaultDefault>},
    {"MultiValuated", readFlag<&NyxDicAttribute::SetMultiValuated>},
    {"CollectionType", readCollectionType},
    {"Lower", readLower},
    {"Upper", readUpper},
    {"Magnitude", readTextOf<&NyxDicAttribute::SetMagnitude>},
    {"Default", readTextOf<&NyxDicAttribute::SetDefault>},
    {"ResetValue", readText<&NyxDicAttribute::SetResetValue>},
    {"ResetOnCloning", readFlag<&NyxDicAttribute::SetResetOnCloning>},
    {"ResetOnNewVersion", readFlag<&NyxDicAttribute::SetResetOnNewVersion>},
    {"PLMImpacting", readFlag<&NyxDicAttribute::SetPLMImpacting>},
    {"ExtendedEnterprise", readFlag<&NyxDicAttribute::SetExtendedEnterprise>},
    {"Faceted", readFlag<&NyxDicAttribute::setFaceted>},
    {"KeepFormat", readFlag<&NyxDicAttribute::setKeepFormat>},
    {"multiline", readMultiline},
    {"Mandatory", readMandatory},
    {"TargetRef", readUuidReference<&NyxDicAttribute::deferTargetRef>},
    {"DefaultValueRef", readUuidReference<&NyxDicAttribute::deferDefaultValueRef>},
    {"CustomerExposition", readCustomerExposition},
    {"Visibility", readVisibility},
    {"AccessMode", ignoreTag},
};

constexpr Word<TagReader> kRelationshipTags[] = {
    {"TargetName", readText<&NyxDicAttribute::deferTargetName>},
    {"Semantics", readSemantics},
    {"Scope", readScope},
    {"MultiValuated", readFlag<&NyxDicAttribute::SetMultiValuated>},
    {"CollectionType", readCollectionType},
    {"Lower", readLower},
    {"Upper", readUpper},
    {"Type", readType<hasLength>},
    {"MaxLength", readRelationshipMaxLength},
    {"TargetRef", readUuidReference<&NyxDicAttribute::deferTargetRef>},
};

}  // namespace

HRESULT NyxDicAttribute::setAttribute(std::string_view tag, std::string_view value) {
  const HRESULT rc = isSimple()         ? setAttributeForSimple(tag, value)
                     : isRelationship() ? setAttributeForRelationship(tag, value)
                                        : NyxDicGenericAttribute::setAttribute(tag, value);
  return FAILED(rc) ? reportFailedTag(*this, tag, value) : rc;
}

HRESULT NyxDicAttribute::setAttributeForSimple(std::string_view tag, std::string_view value) {
  return codeOf(kSimpleTags, tag).value_or(keepAsProperty)({*this, tag, value});
}

HRESULT NyxDicAttribute::setAttributeForRelationship(std::string_view tag, std::string_view value) {
  return codeOf(kRelationshipTags, tag).value_or(keepAsProperty)({*this, tag, value});
}

HRESULT NyxDicAttribute::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (isRelationship()) return E_NOTIMPL;

  const Word<bool> flags[] = {
      {"Faceted", _isFaceted},      {"PLMImpacting", _isPLMImpacting}, {"MultiValuated", _isMultiValuated},
      {"KeepFormat", _keepsFormat}, {"HasDefault", _hasDefault},
  };
  if (const auto flag = codeOf(flags, tag)) {
    value.assign(yesOrNo(*flag));
  } else if (tag == "Type") {
    if (!_Target) return NYX_ERROR("_Target data member is NULL for '" << GetXNLSTag() << "'");
    value.assign(enumeration() && _isRangeAsEnum ? "Integer" : _Target->name().view());
  } else if (tag == "Protection") {
    value.assign(wordOf(kProtections, _protection, "Unknown"));
  } else if (tag == "OBRExposition") {
    if (_isOBRExpositionDeclared) value.assign(wordOf(kOBRExpositions, _obrExposition, "Unknown"));
  } else {
    return NyxDicGenericAttribute::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicAttribute::createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                                        NyxDicProperty** property) {
  const HRESULT rc = NyxDicGenericAttribute::createProperty(name, value, property);
  if (FAILED(rc) || !isSimple()) return rc;

  if (name == "IsBasic") {
    _isBasic = isYes(value);
  } else if (name == "Global") {
    setGlobal(isYes(value));
  } else if (name == EnumAsRange::kNameProperty) {
    _isRangeAsEnum = true;
    if (NyxDictionary* const dictionary = this->dictionary()) dictionary->addPendingEnumFromRange(this);
  }
  return rc;
}
