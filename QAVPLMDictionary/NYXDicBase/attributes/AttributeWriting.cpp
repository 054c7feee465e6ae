// An attribute's declaration as it is listed, exported and cached.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/EnumAsRange.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using namespace AttributeInternals;
using namespace AttributeWords;

/// Adds the XML attributes of a declaration. Those at their usual value appear in a detailed list only; a type or
/// target that cannot be written is left out with an error line.
class NyxDicAttribute::Lister {
 public:
  // The lister keeps references to the attribute, its details and the output, so it must not
  // outlive them; listXMLAttributes uses it as a temporary for one call. The package may be null
  // and is tested before use.
  Lister(const NyxDicAttribute& attribute, NyxDicXMLAttributes& pairs)
      : _attribute(attribute),
        _details(attribute.details()),
        _package(attribute.getPackage()),
        _layer(modelerTypeOf(attribute)),
        _pairs(pairs) {}

  void listSimple() {
    addSimpleType();
    if (mayDeclareMandatory(_attribute)) addFlag("Mandatory", _attribute._isMandatory);
    if (!isCustomerLayer(_layer)) addFlag("ExtendedEnterprise", _attribute._isExtendedEnterprise);
    addMultiplicity(/*withBounds=*/!_package || !_package->isCurrentModel());
    // The exposition of a simple attribute is listed only where it was declared or a detailed list
    // is wanted. listRelationship asks for it in each case.
    addProtection(/*withExposition=*/_attribute._isOBRExpositionDeclared || _pairs.isDetailed());
    addDefaultValue();
    addResetValue();
    addText("Default", _details._Default);
    addText("Magnitude", _details._Magnitude);
    if (_layer != NyxDicModelerType::Custo) {
      // The test on the flag itself keeps a "No" out even of a detailed list, which addFlag alone
      // would write.
      if (_attribute._isPLMImpacting) addFlag("PLMImpacting", true);
      if (_attribute._isFaceted) addFlag("Faceted", true);
    }
    addFlag("KeepFormat", _attribute._keepsFormat);
    // The usual value here is true, so a plain list shows HasDefault only as "No", and "Yes"
    // appears in a detailed list alone.
    addFlag("HasDefault", _attribute._hasDefault, /*usual=*/true);
  }

  void listRelationship() {
    // In the Custo and Top layers a relationship lists its target and nothing else from this
    // class.
    if (_layer != NyxDicModelerType::Custo && _layer != NyxDicModelerType::Top) {
      addFlag("Mandatory", _attribute._isMandatory);
      addMultiplicity(/*withBounds=*/true);
      addProtection(/*withExposition=*/true);
      addText("Semantics", _details._Semantics);
      addScope();
    }
    addRelationshipTarget();
  }

 private:
  // With the usual value false, a true flag is written as "Yes" in every list, while a false one
  // is written as "No" in a detailed list only.
  void addFlag(std::string_view name, bool flag, bool usual = false) {
    if (flag != usual || _pairs.isDetailed()) _pairs.add(name, yesOrNo(flag));
  }

  // Skipping empty text also covers codes without a word: wordOf returns an empty text for them,
  // and the pair is left out.
  void addText(std::string_view name, std::string_view text) {
    if (!text.empty()) _pairs.add(name, text);
  }

  void addMaxLength() {
    if (_attribute.maxLength() > 0) _pairs.add("MaxLength", _attribute.maxLength());
  }

  // _Target is used without a test, so callers must first make sure that it is set. addSimpleType
  // does so itself, and addRelationshipTarget relies on targetFault().
  void addTypeByName() {
    _pairs.add("Type", _attribute._Target->name());
    if (hasLength(_attribute.getPrimitiveType())) addMaxLength();
  }

  void addSimpleType() {
    const NyxDicEnum* const enumeration = _attribute.enumeration();
    if (!_attribute._Target) {
      NYX_ERROR(" Could not process Type attribute for element " << _attribute);
    } else if (!enumeration) {
      addTypeByName();
    } else if (EnumAsRange::appliesTo(_attribute)) {
      // The type is written as a plain integer because the enumeration itself goes out as
      // properties and a range, through EnumAsRange::write in writeCache. Both places must follow
      // the same rule, appliesTo.
      _pairs.add("Type", "Integer");
    } else {
      _pairs.add("Type", "Enumeration");
      _pairs.add("TargetName", enumeration->name());
      addMaxLength();
    }
  }

  void addRelationshipTarget() {
    // targetFault() returns null when the target can be written; otherwise its text completes the
    // error line and no target is listed.
    if (const char* const fault = _attribute.targetFault()) {
      NYX_ERROR(" _Target is " << fault << "; could not process TargetRef attribute for element " << _attribute);
    } else if (_attribute.pointsToObjects()) {
      _pairs.add("TargetName", _attribute._Target->name());
    } else {
      addTypeByName();
    }
  }

  void addMultiplicity(bool withBounds) {
    addFlag("MultiValuated", _attribute._isMultiValuated);
    // Bounds and collection type belong to multi-valued attributes only. For a single value the
    // list has at most the MultiValuated flag, and that only when detailed.
    if (!_attribute._isMultiValuated) return;
    if (withBounds) {
      _pairs.add("Lower", _details._Lower);
      _pairs.add("Upper", _details._Upper);
    }
    addText("CollectionType", wordOf(kCollections, _attribute._collectionType));
  }

  void addProtection(bool withExposition) {
    addText("Protection", wordOf(kProtections, _attribute._protection));
    // A private attribute never lists an exposition, even when the caller asks for one. For other
    // attributes a code without a word is written as "L0".
    if (!withExposition || _attribute.isPrivate()) return;
    _pairs.add("OBRExposition", wordOf(kOBRExpositions, _attribute._obrExposition, "L0"));
  }

  void addDefaultValue() {
    const NyxDicEnumerator* const enumerator = _attribute._DefaultValueEnumerator.get();
    if (!enumerator) {
      addDefaultText(_attribute.declaredDefaultValue());
    } else if (EnumAsRange::appliesTo(_attribute)) {
      // The number goes with the Integer type written by addSimpleType. An enumerator "Red" with
      // value 3 gives DefaultValue "3" here, and DefaultValueName "Red" where the enumeration is
      // written as such.
      _pairs.add("DefaultValue", enumerator->value());
    } else {
      _pairs.add("DefaultValueName", enumerator->name());
    }
  }

  // The text is taken by value because EscapeToXML changes it in place, and the attribute's own
  // default must stay as it is. Once escaped it is added verbatim, so that it is not escaped a
  // second time.
  void addDefaultText(QAVUnicodeString text) {
    if (text.empty() || !_package || !_package->isXMLUnsafe()) return addText("DefaultValue", text);
    _package->dictionary()->EscapeToXML(text);
    _pairs.addVerbatim("DefaultValue", text);
  }

  void addResetValue() {
    addFlag("ResetOnCloning", _attribute._isResetOnCloning);
    addFlag("ResetOnNewVersion", _attribute._isResetOnNewVersion);
    if (const NyxDicEnumerator* enumerator = _details._ResetValueEnumerator.get()) {
      _pairs.add("ResetValueName", enumerator->name());
    } else {
      addText("ResetValue", _details._ResetValue);
    }
  }

  void addScope() {
    // The usual scope, Internal, appears in a detailed list only. The scope classes below do not
    // depend on this test and are listed whenever there are any.
    if (_attribute._scope != WEMDicSCOPE_INTERNAL || _pairs.isDetailed()) {
      _pairs.add("Scope", wordOf(kScopes, _attribute._scope));
    }
    QAVListValQAVUnicodeString uuids;
    for (const auto* scopeClass : _details._Scopes.classes()) uuids.Append(scopeClass->getUuid().toHex());
    addText("ScopeRefs", concatNameList(uuids, " "));
  }

  const NyxDicAttribute& _attribute;
  const Details& _details;
  const NyxDicPackage* const _package;
  const NyxDicModelerType _layer;
  NyxDicXMLAttributes& _pairs;
};

HRESULT NyxDicAttribute::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // A failure of the base class ends the listing before any pair of this class is added.
  if (const HRESULT rc = NyxDicGenericAttribute::listXMLAttributes(attributes); FAILED(rc)) return rc;
  if (isSimple()) Lister(*this, attributes).listSimple();
  if (isRelationship()) Lister(*this, attributes).listRelationship();
  return S_OK;
}

QAVUnicodeString NyxDicAttribute::writtenTag() const {
  // An attribute owned directly by a package gets a tag of its own; any other, or one without an
  // owner, keeps its usual tag.
  const NyxDicObj* const owner = getOwnedBy();
  return owner && owner->kind() == WEMDicPACKAGE ? "GlobalSimple" : GetTag();
}

HRESULT NyxDicAttribute::writeCache(NyxDicTagWriter& writer) const {
  HRESULT rc = writeCacheOpenTag(writer);
  if (hasNestedDeclarations()) writer.beginChildren();
  if (SUCCEEDED(rc)) rc = writeCacheOf(properties(), writer);
  // Each exit goes through closeElement with the result so far, so the element opened above is
  // also closed after a failure.
  if (FAILED(rc)) return closeElement(writer, rc);

  // isSimple() has to be asked first, because isEnumeration() logs an error for any other element.
  // An attribute with an own range is not an enumeration by that test and has its range written
  // below.
  if (isSimple() && isEnumeration() && EnumAsRange::appliesTo(*this)) {
    EnumAsRange::write(*enumeration(), *this, writer);
  } else if (const NyxDicRange* range = anyRange()) {
    rc = range->writeCache(writer);
  }
  return closeElement(writer, rc);
}
