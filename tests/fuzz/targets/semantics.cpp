/*
 * Lists the relationship semantics that the input declares, reads each one out and looks it up
 * again by name.
 */
#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"
#include "tests/fuzz/FuzzRound.h"

// The file is read again at every question.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write(QAVPLMRelationshipSemantics::_XMLName, input);
  QAVListValQAVPLMRelationshipSemantics entries;
  QAVPLMRelationshipSemantics::ListAvailableRelationshipSemantics(entries);
  for (const QAVPLMRelationshipSemantics& entry : entries) {
    QAVUnicodeString name;
    // Set to zero, so that they are defined even if GetSemantics() leaves one of them alone.
    SRPropagOnDelete propagation{};
    SRVisibility visibility{};
    SROrientation orientation{};
    SRSynchroSensitivity sensitivity{};
    entry.GetSemantics(name, propagation, visibility, orientation, sensitivity);
    QAVPLMRelationshipSemantics found;
    // The name comes from the entry, so empty and repeated ones are asked for too.
    QAVPLMRelationshipSemantics::GetSemanticsByName(name, found);
  }
}
