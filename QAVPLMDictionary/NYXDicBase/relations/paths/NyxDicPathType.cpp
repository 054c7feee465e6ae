/*
 * Reads, binds and writes the characteristics and targets of a path type. `readTag` only stores
 * the text of "TargetNames" and registers the path type with the dictionary; `solveTargetNames`
 * later turns the names into links, and `bindLostLinks` binds them again when links have been
 * lost. The declared text is kept beside the links, because both rebinding and writing need it
 * while some names are unbound. Characteristics pass through one word lookup, which both
 * `getAttribute` and `listXMLAttributes` use.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/classes/IndexRecordBuilder.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathCacheText.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/PathWords.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledgeHost.h"

namespace {

/// Keeps `code` as it is when the value is none of the words.
template <class Code, std::size_t count>
HRESULT readWord(const PathWords::Word<Code> (&words)[count], std::string_view tag, std::string_view value,
                 Code& code) {
  const auto read = AttributeWords::codeOf(words, value);
  if (!read) return NYX_ERROR("Invalid value: " << tag << "='" << value << "'");
  code = *read;
  return S_OK;
}

/// A property named like a tag that the path type reads itself would become what the tag declares.
PropertyPlace placeInCacheOfPathType(const NyxDicProperty& property) {
  const NyxDicIdentificator& name = property.name();
  // These two are tested by name because `listXMLAttributes` also writes them apart from the table
  // of optional characteristics.
  const bool isOwnTag = name == "MultiValuated" || name == "TargetNames" ||
                        std::ranges::any_of(PathWords::kOptionalCharacteristics,
                                            [&](const auto& characteristic) { return name == characteristic.tag; });
  return isOwnTag ? PropertyPlace::Nested : PropertyPlace::OnTag;
}

}  // namespace

// Characteristics

HRESULT NyxDicPathType::GetSynchroSensitivity(WEMDicSYNCHROSENSITIVITY& sensitivity) const {
  sensitivity = _synchroSensitivity;
  return S_OK;
}

HRESULT NyxDicPathType::GetOrientation(WEMDicORIENTATION& orientation) const {
  orientation = _orientation;
  return S_OK;
}

HRESULT NyxDicPathType::GetProtection(WEMDicPROTECTION& protection) const {
  protection = _protection;
  return S_OK;
}

HRESULT NyxDicPathType::GetPathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                               QAVUnicodeString& category) const {
  // Clearing comes first, so that a failure or an early return never leaves values from an earlier
  // call.
  pathTypeName.clear();
  role.clear();
  category.clear();
  const NyxDicObj* owner = getOwnedBy();
  if (!owner) return NYX_ERROR("Data model corruption, getOwnedBy() returned NULL");
  if (owner->kind() != WEMDicPACKAGE) return NYX_ERROR("Unexpected owner object '" << owner->GetXNLSTag() << "'");

  pathTypeName = Name();
  if (QAVZephranLevel::RoleAndCategoryReplaced()) return S_OK;
  QAVListValQAVUnicodeString parts;
  for (const auto& part : mq::string_algo::split(pathTypeName, "_")) parts.Append(part);
  // A name without an underscore is one part, and has neither role nor category.
  if (parts.Size() < 2) return S_OK;
  // Positions count from 1, so the size is the position of the last part. "Design_Ref_Part" gives
  // the category "Part"; once that is removed, the rest is joined again into the role
  // "Design_Ref".
  category = parts[parts.Size()];
  parts.RemovePosition(parts.Size());
  role = concatNameList(parts, "_");
  return S_OK;
}

// Targets

HRESULT NyxDicPathType::addTarget(NyxDicGenericClass& target) { return _targets.insert(target) ? S_OK : S_FALSE; }

HRESULT NyxDicPathType::solveTargetNames() {
  HRESULT rc = S_OK;
  bool isComplete = true;
  // With no declared names the loop does not run, and the answer is `S_OK` even without a
  // dictionary.
  for (const QAVUnicodeString& targetName : parseNameList(_declaredTargetNames, /*semicolonOnly=*/true)) {
    NyxDictionary* const model = dictionary();
    if (!model) return E_FAIL;

    // The lookup is told not to load anything, so a target in a package that is not loaded yet
    // counts as missing here.
    NyxDicGenericClass* target = model->getClass(targetName, /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
    // The class lookup can also return elements of another kind. Such a name ends the method at
    // once: targets already added stay, and later names are not tried.
    if (target && target->kind() != WEMDicCLASS) {
      return NYX_ERROR("Invalid '" << target->GetXNLSTag() << "' is refered in  'TargetNames' tag of '" << GetXNLSTag()
                                   << "'");
    }
    // Relation classes are searched only when no class has the name, so a class wins over a
    // relation class of the same name.
    if (!target) target = model->searchRelationClassByName(targetName);
    if (target) {
      // The answer is that of the last target found. "A;B;A" ends with `S_FALSE` for the repeated
      // A, while "A;A;B" ends with `S_OK`. A missing name does not change it.
      rc = addTarget(*target);
    } else {
      NYX_TRACE(0, "--- ERROR --- Could not find Class or RelationClass '"
                       << targetName << "' while processing TargetNames tag of '" << GetXNLSTag()
                       << "'... No big deal...");
      isComplete = false;
    }
  }
  // A later load may bring the others: it binds them.
  if (!isComplete) dictionary()->awaitMissingNames(*this);
  return rc;
}

HRESULT NyxDicPathType::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  // The result is kept rather than returned, so that the targets are bound even when the super is
  // not.
  const HRESULT superBound = NyxDicGenericWithAttributes::bindLostLinks();
  // The declared text, not the old links, supplies the names and their order.
  const bool isComplete =
      _targets.bindInOrder(parseNameList(_declaredTargetNames, /*semicolonOnly=*/true),
                           [model](const QAVUnicodeString& targetName) -> NyxDicGenericClass* {
                             // An element of another kind counts as not found, without the error
                             // that `solveTargetNames` raises, and the relation classes are not
                             // searched for it.
                             if (NyxDicGenericClass* target = model->getClass(targetName, false, false))
                               return target->kind() == WEMDicCLASS ? target : nullptr;
                             return model->searchRelationClassByName(targetName);
                           });
  // Any other outcome of the super, a failure included, becomes `S_FALSE`.
  return superBound == S_OK && isComplete ? S_OK : S_FALSE;
}

QAVUnicodeString NyxDicPathType::targetNames() const {
  // As soon as one target is bound, the names come from the links alone, so names still waiting no
  // longer show.
  return _targets.empty() ? _declaredTargetNames : concatNameList(_targets.names());
}

// With "A;B" declared and only A bound this is true, and `listXMLAttributes` writes "A;B" where
// `targetNames` would give just A. Without declared names it is false, so targets given through
// `addTarget` alone are still written.
bool NyxDicPathType::waitsForATarget() const {
  for (const QAVUnicodeString& targetName : parseNameList(_declaredTargetNames, /*semicolonOnly=*/true)) {
    if (!_targets.find(targetName.view())) return true;
  }
  return false;
}

// Reading, writing and removal

HRESULT NyxDicPathType::setAttribute(std::string_view tag, std::string_view value) {
  return reportTag(readTag(tag, value), tag, value);
}

HRESULT NyxDicPathType::readTag(std::string_view tag, std::string_view value) {
  // An unknown word for the sensitivity or the protection fails and leaves the field as it was.
  if (tag == "SynchroSensitivity") return readWord(PathWords::kSynchroSensitivities, tag, value, _synchroSensitivity);
  if (tag == "Protection") return readWord(PathWords::kProtections, tag, value, _protection);
  if (tag == "TargetNames") {
    // The text is stored before the dictionary is looked for, so it is kept even when the answer
    // is `E_FAIL`.
    _declaredTargetNames.assign(value);
    return dictionary() ? dictionary()->addPendingRefBy_TargetNames(*this) : E_FAIL;
  }

  if (tag == "MultiValuated") {
    _isMultiValuated = AttributeWords::isYes(value);
  } else if (tag == "AdaptativeToMinor") {
    _isAdaptativeToMinor = AttributeWords::isYes(value);
  } else if (tag == "RerouteOnEffectivityChange") {
    _isReroutedOnEffectivity = AttributeWords::isYes(value);
  } else if (tag == "Orientation") {
    // Unlike the two tags above, an unknown word is accepted here: the current orientation stays
    // and the answer is `S_OK`.
    _orientation = AttributeWords::codeOf(PathWords::kOrientations, value).value_or(_orientation);
  } else {
    return NyxDicGenericWithAttributes::setAttribute(tag, value);
  }
  return S_OK;
}

// An empty word means that the tag is not a characteristic, and sends `getAttribute` on to the
// targets and then to the base class. A new characteristic needs a branch here as well as one in
// `readTag`.
std::string_view NyxDicPathType::characteristicWord(std::string_view tag) const {
  using AttributeWords::wordOf;
  using AttributeWords::yesOrNo;
  if (tag == "MultiValuated") return yesOrNo(_isMultiValuated);
  if (tag == "AdaptativeToMinor") return yesOrNo(_isAdaptativeToMinor);
  if (tag == "RerouteOnEffectivityChange") return yesOrNo(_isReroutedOnEffectivity);
  if (tag == "SynchroSensitivity") return wordOf(PathWords::kSynchroSensitivities, _synchroSensitivity);
  if (tag == "Orientation") return wordOf(PathWords::kOrientations, _orientation);
  if (tag == "Protection") return wordOf(PathWords::kProtections, _protection);
  return {};
}

HRESULT NyxDicPathType::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (const std::string_view word = characteristicWord(tag); !word.empty()) {
    value.assign(word);
  } else if (tag == "TargetNames") {
    value = targetNames();
  } else {
    return NyxDicGenericWithAttributes::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicPathType::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicGenericWithAttributes::listXMLAttributes(attributes); FAILED(rc)) return rc;
  attributes.add("MultiValuated", AttributeWords::yesOrNo(_isMultiValuated));
  for (const auto& [tag, defaultValue] : PathWords::kOptionalCharacteristics) {
    const std::string_view word = characteristicWord(tag);
    // A value equal to its default is left out unless details are asked for. The defaults in the
    // table must therefore match the initial values of the fields, or a path type read back
    // without the tag would change.
    if (word != defaultValue || attributes.isDetailed()) attributes.add(tag, word);
  }
  // While a name waits, the declared names are written, so that what is written binds it when it is read.
  const QAVUnicodeString names = waitsForATarget() ? _declaredTargetNames : targetNames();
  if (!names.empty()) addUnderUnsafeRule(attributes, "TargetNames", names);
  return S_OK;
}

HRESULT NyxDicPathType::writeCache(NyxDicTagWriter& writer) const {
  return writePathCacheText(writer, GetTag(), *this, placeInCacheOfPathType);
}

// The fields are positional. The two that a path type does not have are added empty, so that the
// modeler it belongs to remains the ninth.
QAVUnicodeString NyxDicPathType::getIndexData() const {
  const NyxDicPackage* package = getPackage();
  IndexRecordBuilder fields;
  fields.add(name().view());
  fields.addLetter('P');
  fields.add(GetPackageName());
  fields.addLetter(modelerLetter(modelerType()));
  fields.addOptional(getSuperName());
  fields.addFlag(isPublic());
  fields.addOptional({});  // Newable
  fields.addOptional({});  // Searchable
  fields.addOptional(package ? package->GetBelongsToModeler() : "");
  return fields.record();
}

HRESULT NyxDicPathType::FlushAll() {
  // The targets are this class's own links, which the base class does not know, so they are
  // dropped here.
  _targets.clear();
  return NyxDicGenericWithAttributes::FlushAll();
}
