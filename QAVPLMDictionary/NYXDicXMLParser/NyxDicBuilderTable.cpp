/*
 * Collects the rows of all builder families into one table that maps XML tags to functions. The
 * first get() fills it, and later calls return the same object.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

NyxDicBuilderTable allBuilders() {
  NyxDicBuilderTable table;
  addAnnotationBuilders(table);
  addAttributeBuilders(table);
  addBehaviourBuilders(table);
  addClassBuilders(table);
  addExtensionBuilders(table);
  addMaskBuilders(table);
  addOperationBuilders(table);
  addPackageBuilder(table);
  addPathBuilders(table);
  addRelationBuilders(table);
  addSemanticRelationBuilders(table);
  addServiceBuilders(table);
  addTableBuilders(table);
  addValueBuilders(table);
  return table;
}

}  // namespace

// The static's initialisation runs once, even if several threads make the first call together.
const NyxDicBuilderTable& NyxDicBuilderTable::get() {
  // Never destroyed: a host may still load a package from an exit hook.
  static const auto& table = *new NyxDicBuilderTable(allBuilders());
  return table;
}
