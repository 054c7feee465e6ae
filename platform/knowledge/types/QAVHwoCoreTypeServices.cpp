#include "platform/knowledge/types/QAVHwoCoreTypeServices.h"

#include <utility>

#include "platform/knowledge/QAVHwoPLMDefinitions.h"

HRESULT QAVHwoCoreTypeServices::HwoCoreTypeFromString(std::string_view name, HwoCoreType& type) {
  static constexpr std::pair<std::string_view, HwoCoreType> families[] = {
      {"RIDIzozReference", HwoCoreType::Reference},
      {"RIDIzozInstance", HwoCoreType::Instance},
      {"RIDIzozRepReference", HwoCoreType::RepReference},
      {"RIDIzozRepInstance", HwoCoreType::RepInstance},
      {"PLMPort", HwoCoreType::Port},
      {"PLMConnection", HwoCoreType::Connection},
      {QAVHwoPLMDefinitions::Type_BusinessType, HwoCoreType::Business},
      {QAVHwoPLMDefinitions::Type_RelationType, HwoCoreType::Relation},
  };
  type = HwoCoreType::None;
  for (const auto& [head, family] : families) {
    if (head == name) type = family;
  }
  return type == HwoCoreType::None ? E_FAIL : S_OK;
}
