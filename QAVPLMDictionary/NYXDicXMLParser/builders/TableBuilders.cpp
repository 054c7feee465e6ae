// The builders of flat tables and their columns, which the handler only calls in build-time mode.

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicColumn.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicFlatTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

constexpr const char* kMisplacedTablePart = " Internal stack_ParentStack and _ParentTypeStack are corrupted !";

HRESULT ProcessNode_FlatTable(NyxDicXMLNode& node) {
  const auto create = [](NyxDicXMLNode& n) {
    return n.parent<NyxDicPackage>()->createFlatTable(QAVUnicodeString(n.name().view()), n.uuidText(),
                                                      n.out<NyxDicFlatTable>());
  };
  node.handler().setFromSubTable(false);
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = create,
      .messages = {.wrongParent = kMisplacedTablePart,
                   .notCreated = "NyxDicPackage::createFlatTable('{name}') failed !"},
  });
}

/// A sub table is no element: it opens its table once more, for the columns inside it to find.
HRESULT ProcessNode_SubTable(NyxDicXMLNode& node) {
  node.handler().setFromSubTable(true);
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicFLATTABLE},
      .create = [](NyxDicXMLNode& n) { return n.setElement(n.parent()); },
      .otherAttributes = nullptr,
      .messages = {.wrongParent = kMisplacedTablePart},
  });
}

HRESULT ProcessNode_Column(NyxDicXMLNode& node) {
  const auto create = [](NyxDicXMLNode& n) {
    return n.parent<NyxDicFlatTable>()->createColumn(QAVUnicodeString(n.name().view()), n.uuidText(),
                                                     n.handler().isFromSubTable(), n.out<NyxDicColumn>());
  };
  return node.build({
      .parents = {WEMDicFLATTABLE},
      .create = create,
      .messages = {.wrongParent = kMisplacedTablePart,
                   .notCreated = "NyxDicFlatTable::createColumn('{name}') failed !"},
  });
}

}  // namespace

void addTableBuilders(NyxDicBuilderTable& table) {
  table.add("FlatTable", ProcessNode_FlatTable);
  table.add("SubTable", ProcessNode_SubTable);
  table.add("Column", ProcessNode_Column);
}
