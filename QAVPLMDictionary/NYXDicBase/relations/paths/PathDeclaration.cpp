// How a NyxDicPath is read from a package file, and written to one and to a cache.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathCacheText.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathWords.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// These tell `addExplicitParameter` which of the two bounds the declaration gave.
constexpr NyxExplicitlyValuatedParameter kExplicitLower = 1;
constexpr NyxExplicitlyValuatedParameter kExplicitUpper = 2;

// The parameter is both the default and the place the number is read into. This relies on
// `parseNumber` leaving it alone when the text is not a number, so that an unreadable "Upper" ends
// as -1.
int numberOr(int fallback, std::string_view text) {
  qav::text::parseNumber(text, fallback);
  return fallback;
}

/// The tags that a path reads itself; a property of such a name would become what the tag declares.
constexpr std::string_view kPathTags[] = {"Type",    "MultiValuated", "Lower",     "Upper",      "RoleName",
                                          "RoleRef", "Protection",    "Semantics", "TargetName", "TargetRef"};

/// Older files give a path the characteristics of a path type, which it keeps as properties.
PropertyPlace placeInCacheOfPath(const NyxDicProperty& property) {
  const NyxDicIdentificator& name = property.name();
  // Name and value must both match: a property that differs from the default is kept. This test
  // comes before the one on the path's own tags, so a default is left out even when its name is
  // among them.
  const bool isDefault = std::ranges::any_of(PathWords::kOptionalCharacteristics, [&](const auto& characteristic) {
    return name == characteristic.tag && property.getValue() == characteristic.defaultValue;
  });
  if (isDefault) return PropertyPlace::Omitted;
  return std::ranges::count(kPathTags, name.view()) ? PropertyPlace::Nested : PropertyPlace::OnTag;
}

}  // namespace

// Reading

HRESULT NyxDicPath::setAttribute(std::string_view tag, std::string_view value) {
  // `readOwnTag` and `reportObsoleteTag` use the dictionary without testing it again.
  if (!dictionary()) return E_FAIL;
  // Accepted and dropped, since a path takes its targets from its path type.
  if (tag == "TargetName") return S_OK;
  // The value is not stored; the answer depends only on how the obsolete tag is reported.
  if (tag == "TargetRef") return reportObsoleteTag(tag);

  // An empty result means that the tag is not the path's own, which differs from a tag that it
  // knows but refuses: only the first goes on to the base class.
  const std::optional<HRESULT> rc = readOwnTag(tag, value);
  if (!rc) return NyxDicGenericWithAttributes::setAttribute(tag, value);
  return FAILED(*rc) ? *rc : checkReadBack(*this, tag, value, *rc);
}

std::optional<HRESULT> NyxDicPath::readOwnTag(std::string_view tag, std::string_view value) {
  // The path type is the super element, so its name is passed on under the tag the base class
  // knows.
  if (tag == "Type") return NyxDicGenericWithAttributes::setAttribute("SuperName", value);
  if (tag == "MultiValuated") return SetMultiValuated(AttributeWords::isYes(value));
  if (tag == "Semantics") {
    const QAVUnicodeString semantics(value);
    return SetSemantics(&semantics);
  }
  if (tag == "Protection") {
    const auto protection = AttributeWords::codeOf(PathWords::kProtections, value);
    // An unknown word fails and keeps the former protection, whereas an unreadable bound falls
    // back on its default.
    return protection ? SetProtection(*protection) : E_FAIL;
  }
  if (tag == "Lower" || tag == "Upper") {
    // The bounds are obsolete too, but taken all the same.
    reportObsoleteTag(tag);
    addExplicitParameter(tag == "Lower" ? kExplicitLower : kExplicitUpper);
    // The value is stored even when it equals the default, so a declared "Lower" of 0 is written
    // again while an undeclared one is not.
    return tag == "Lower" ? SetLower(numberOr(kDefaultLower, value)) : SetUpper(numberOr(kUnbounded, value));
  }
  if (tag == "RoleName") {
    _RoleName.assign(value);
    // Only the name is kept now; the enumerator is bound later by `solveRoleName`.
    return dictionary()->addPendingRefBy_RoleName(*this);
  }
  if (tag == "RoleRef") {
    // Here the report decides: where the obsolete tag is an error, the reference is neither stored
    // nor registered. The bounds above ignore that answer.
    if (FAILED(reportObsoleteTag(tag))) return E_FAIL;
    _RoleRef.assign(value);
    return dictionary()->addPendingRefBy_RoleRef(*this);
  }
  return std::nullopt;
}

/// An error in a checked package of the current model, and else a warning.
HRESULT NyxDicPath::reportObsoleteTag(std::string_view tag) const {
  const auto line = [&] {
    return "Obsolete tag '" + QAVUnicodeString(tag) + "' is used in the definition of '" + GetXNLSTag() + "'";
  };
  NyxDictionary& model = *dictionary();
  // Both conditions are needed for an error. A package outside the current model, or one that is
  // not checked, gets the warning and `S_OK`, so that reading goes on.
  if (!getPackage()->isCurrentModel() || !model.isPackageToBeChecked(GetPackageName())) {
    NYX_WARNING(line());
    return S_OK;
  }
  model.logCheckError("ObsoleteTag", GetXNLSTag(),
                      QAVListValQAVUnicodeString{QAVUnicodeString(tag), model.getReleaseLevel()});
  return NYX_ERROR(line());
}

// Undeclared values come back as their defaults, so this answer does not tell whether a tag was
// declared; `listXMLAttributes` does.
HRESULT NyxDicPath::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "Type") {
    value.assign(declaredSuperName().view());
  } else if (tag == "MultiValuated") {
    value.assign(AttributeWords::yesOrNo(_isMultiValuated.value_or(false)));
  } else if (tag == "Lower") {
    value = mq::string_algo::toString(_lower.value_or(kDefaultLower));
  } else if (tag == "Upper") {
    value = mq::string_algo::toString(_upper.value_or(kUnbounded));
  } else if (tag == "Protection") {
    const std::string_view word = AttributeWords::wordOf(PathWords::kProtections, _protection);
    // A protection without a word fails rather than giving an empty text.
    if (word.empty()) return E_FAIL;
    value.assign(word);
  } else if (tag == "RoleName") {
    // This is the declared text, whether or not an enumerator has been bound, while
    // `listXMLAttributes` writes the name of the bound enumerator.
    value = _RoleName;
  } else if (tag == "RoleRef") {
    value = _RoleRef;
  } else if (tag == "Semantics") {
    value = _semantics;
  } else if (tag == "TargetName" || tag == "TargetRef") {
    // Both withdrawn tags are still recognised and give an empty text, instead of the `E_NOTIMPL`
    // of an unknown tag.
    value.clear();
  } else {
    return E_NOTIMPL;
  }
  return S_OK;
}

// Writing

HRESULT NyxDicPath::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicGenericWithAttributes::listXMLAttributes(attributes); FAILED(rc)) return rc;
  // The optional itself is tested, not its value: a declared "no" is written, and an undeclared
  // one is left out.
  if (_isMultiValuated) attributes.add("MultiValuated", AttributeWords::yesOrNo(*_isMultiValuated));
  if (_lower) attributes.add("Lower", *_lower);
  if (_upper) attributes.add("Upper", *_upper);
  if (_roleEnumerator) attributes.add("RoleName", _roleEnumerator->name());
  if (!_semantics.empty()) attributes.add("Semantics", _semantics);
  const std::string_view protection = AttributeWords::wordOf(AttributeWords::kProtections, _protection);
  if (!protection.empty()) attributes.add("Protection", protection);
  // The type is written from the bound super, so a path whose type is still unbound gets no "Type"
  // here, though `getAttribute` gives the declared name.
  if (superElement()) attributes.add("Type", superElement()->name());
  return S_OK;
}

QAVUnicodeString NyxDicPath::writtenTag() const {
  // "Path" would be refused in an extension, and would give the root path type to a path that has none.
  const NyxDicObj* owner = getOwnedBy();
  // A path with a type in a class or a package keeps its own tag; one without a type, without an
  // owner or in an extension gets the older tag.
  const bool readsBackAsPath = superElement() && owner && owner->kind() != WEMDicEXTENSION;
  return readsBackAsPath ? GetTag() : kSubRelationshipTag;
}

HRESULT NyxDicPath::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicElement::getNestedDeclarations(declarations);  // NOLINT(bugprone-parent-virtual-call)
  appendConstraints(declarations);
  return S_OK;
}

HRESULT NyxDicPath::writeCache(NyxDicTagWriter& writer) const {
  // The tag is fixed here, so neither the owner nor the type matters as it does in `writtenTag`.
  return writePathCacheText(writer, kSubRelationshipTag, *this, placeInCacheOfPath);
}
