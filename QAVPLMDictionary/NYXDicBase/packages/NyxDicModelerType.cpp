/*
 * Keeps the file word, index letter and default namespace of each modeler type in one constant
 * table. Three of the functions read the row that the enumerator's value selects, while parsing
 * searches the words instead.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicModelerType.h"

namespace {

struct ModelerTypeRow {
  NyxDicModelerType type;
  std::string_view name;
  char letter;
  std::string_view defaultNamespace;
};

/// In the order of the enumerators.
constexpr ModelerTypeRow kModelerTypes[] = {
    {NyxDicModelerType::Unknown, "Unknown", 'T', "UNKNOWN"},
    {NyxDicModelerType::Core, "Core", 'K', "VEVUrizozivadEzev"},
    {NyxDicModelerType::Abstract, "Abstract", 'A', "PLMDictionaryAbstract"},
    {NyxDicModelerType::Top, "Top", 'T', "PLMDictionaryTop"},
    {NyxDicModelerType::Custo, "Custo", 'C', "PLMDictionaryCusto"},
    {NyxDicModelerType::Resources, "Resources", 'R', "PLMDictionaryResources"},
    {NyxDicModelerType::Deployment, "Deployment", 'D', kCurrentModelNamespace},
    {NyxDicModelerType::Specialization, "Specialization", 'S', kCurrentModelNamespace},
};

// The enumerator's value is the row's index, so a new enumerator needs its row at the same place:
// Custo is 4 and takes the fifth row.
const ModelerTypeRow& rowOf(NyxDicModelerType type) { return kModelerTypes[static_cast<std::size_t>(type)]; }

}  // namespace

std::string_view modelerTypeName(NyxDicModelerType type) { return rowOf(type).name; }

std::optional<NyxDicModelerType> parseModelerType(std::string_view name) {
  for (const ModelerTypeRow& row : kModelerTypes) {
    // The match is exact, case included.
    if (row.name == name && row.type != NyxDicModelerType::Unknown) return row.type;
  }
  return std::nullopt;
}

char modelerLetter(NyxDicModelerType type) { return rowOf(type).letter; }

std::string_view defaultNamespace(NyxDicModelerType type) { return rowOf(type).defaultNamespace; }
