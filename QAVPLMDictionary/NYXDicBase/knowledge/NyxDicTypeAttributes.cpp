/*
 * Turns the attributes of a span of classes into one list of descriptions, and answers searches in
 * it by label or by name. `describe` empties the list and its name index together, then fills only
 * the list; the index is built by the first name search that finds the list long enough. Both
 * searches return pointers into the list, so the next `describe` or `clear` ends their use.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeAttributes.h"

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicAttributeInfosLetter.h"

namespace {

/// A shorter list is scanned.
constexpr int kShortestIndexedList = 4;

void appendSimpleDescriptions(const NyxDicGenericClass& owner, QAVListValQAVAttributeInfos& descriptions) {
  for (NyxDicObj* element : owner.getClassElements(WEMDicSIMPLE)) {
    auto* attribute = nyx_element_cast<NyxDicAttribute>(element);
    if (!attribute) continue;
    auto letter = QAVMakeRef<NyxDicAttributeInfosLetter>(*attribute);
    if (letter->Type()) descriptions.Append(QAVAttributeInfos(std::move(letter)));
  }
}

void appendVolatileDescriptions(const NyxDicGenericClass& owner, QAVListValQAVAttributeInfos& descriptions) {
  for (const NyxDicVolatile* attribute : owner.volatiles().as<NyxDicVolatile>()) {
    QAVAttributeInfos* produced = nullptr;
    attribute->ProduceJyrAttribute(produced);
    // The unique pointer takes over what was produced and deletes it after the append; a null
    // result adds nothing.
    if (const std::unique_ptr<QAVAttributeInfos> description{produced}) descriptions.Append(*description);
  }
}

}  // namespace

void NyxDicTypeAttributes::describe(std::span<NyxDicGenericClass* const> classes) {
  clear();
  for (const NyxDicGenericClass* owner : classes) appendSimpleDescriptions(*owner, _attrInfos);
  for (const NyxDicGenericClass* owner : classes) appendVolatileDescriptions(*owner, _attrInfos);
}

void NyxDicTypeAttributes::clear() {
  _attrInfos.RemoveAll();
  _attrInfosMap.clear();
}

const QAVAttributeInfos* NyxDicTypeAttributes::findByLabel(const QAVUnicodeString& label,
                                                           const QAVIType_var& context) const {
  const auto found = std::ranges::find(_attrInfos, label, [&](const auto& each) { return each.GetNLSName(context); });
  return found == _attrInfos.end() ? nullptr : &*found;
}

HRESULT NyxDicTypeAttributes::findByName(const QAVUnicodeString& name, const QAVAttributeInfos*& found) {
  found = nullptr;
  // Three descriptions are scanned, four are indexed. A scan returns the first of two equal names.
  if (_attrInfos.Size() < kShortestIndexedList) {
    const auto first = std::ranges::find(_attrInfos, name, &QAVAttributeInfos::Name);
    if (first != _attrInfos.end()) found = &*first;
    return found ? S_OK : S_FALSE;
  }

  if (_attrInfosMap.empty()) {
    // Positions count from 1, as the list's index operator does.
    for (int position = 1; position <= _attrInfos.Size(); ++position) {
      _attrInfosMap.insert({_attrInfos[position].Name(), position});
    }
  }
  // Inserting a name twice keeps one entry: five descriptions with one repeated name give four
  // entries, and the search fails rather than choose.
  if (_attrInfosMap.size() != _attrInfos.size()) return E_FAIL;
  if (const auto* entry = _attrInfosMap.find(name)) found = &_attrInfos[entry->value];
  return found ? S_OK : S_FALSE;
}
