#include "QAVPLMDictionary/QAVPLMSemantics/QAVSAXHandlerForSemantics.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// Sets `value` to the position of an attribute's word among `words`; false when it is none of them.
template <class Enumeration>
bool readSemanticsWord(std::string_view word, std::initializer_list<std::string_view> words, Enumeration& value) {
  const auto* found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) return false;
  value = static_cast<Enumeration>(found - words.begin());
  return true;
}

}  // namespace

HRESULT QAVSAXHandlerForSemantics::StartElement(const QAVUnicodeString&, const QAVUnicodeString&,
                                                const QAVUnicodeString& qualifiedName,
                                                const QAVISAXAttributes_var& attributes) {
  if (qualifiedName != "Semantics" || !attributes || attributes->all().empty()) return S_OK;

  using Entry = QAVPLMRelationshipSemantics;
  Entry entry;
  entry._name = attributes->GetValue(Entry::_AttrName);
  const bool isComplete =
      attributes->find(Entry::_AttrName) &&
      readSemanticsWord(
          attributes->valueOf(Entry::_AttrPropagOnDelete),
          {Entry::_ValuePropagOnDelete_None, Entry::_ValuePropagOnDelete_Outward, Entry::_ValuePropagOnDelete_Inward},
          entry._propagOnDelete) &&
      readSemanticsWord(attributes->valueOf(Entry::_AttrVisibility),
                        {Entry::_ValueVisibility_No, Entry::_ValueVisibility_Yes}, entry._visibility) &&
      readSemanticsWord(attributes->valueOf(Entry::_AttrOrientation),
                        {Entry::_ValueOrientation_Neutral, Entry::_ValueOrientation_In, Entry::_ValueOrientation_Out,
                         Entry::_ValueOrientation_InOut},
                        entry._orientation) &&
      readSemanticsWord(attributes->valueOf(Entry::_AttrSynchroSensitivity),
                        {Entry::_ValueSynchroSensitivity_None, Entry::_ValueSynchroSensitivity_Last,
                         Entry::_ValueSynchroSensitivity_Path, Entry::_ValueSynchroSensitivity_PathAndLast},
                        entry._synchroSensitivity);
  if (!isComplete) {
    _entries.RemoveAll();
    return E_FAIL;
  }
  entry.SetValid();
  _entries.Append(entry);
  return S_OK;
}

HRESULT QAVSAXHandlerForSemantics::SetDocumentLocator(const QAVISAXLocator_var& locator) {
  _locator = locator;
  return S_OK;
}
