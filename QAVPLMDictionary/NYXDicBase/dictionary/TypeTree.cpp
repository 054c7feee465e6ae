/*
 * Flattens a type tree into two parallel lists, using an explicit stack instead of recursion. Each
 * step pops a node, appends its element and depth, and pushes its ordered children in reverse, so
 * that the first child and all below it come before the next one. Both lists are only appended to,
 * so their entries match by position only if they had equal lengths on entry.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/TypeTree.h"

#include <algorithm>
#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr int kDeepestTreeLevel = 999;

/// The elements right below one, in the order of the tree.
std::vector<NyxDicObj*> treeChildrenOf(const NyxDicObj& element, bool withDisciplines, bool extensionsOnly) {
  std::vector<NyxDicObj*> children;
  const auto* type = nyx_element_cast<NyxDicGenericClass>(&element);
  if (!type) return children;

  const auto addGroup = [&](auto query) {
    QAVListPtrNyxDicObj group;
    (type->*query)(group);
    // `insert` gives the start of the new group even after a reallocation, so the sort leaves the
    // earlier groups in place.
    const auto first = children.insert(children.end(), group.begin(), group.end());
    std::stable_sort(first, children.end(), [](const NyxDicObj* a, const NyxDicObj* b) {
      return NyxDicIdentificator::StrCompare(a->getName(), b->getName()) < 0;
    });
  };
  const bool isExtension = type->kind() == WEMDicEXTENSION;
  if (isExtension || !extensionsOnly) addGroup(&NyxDicGenericClass::getSubClasses);
  if (isExtension) return children;
  addGroup(&NyxDicGenericClass::getExtensions);
  if (withDisciplines && !extensionsOnly) addGroup(&NyxDicGenericClass::getDisciplines);
  return children;
}

}  // namespace

void listTypeTree(NyxDicObj& root, int maxDepth, bool extensionsOnly, QAVRawCollint& depths,
                  QAVListPtrNyxDicObj& elements) {
  struct Node {
    NyxDicObj* element;
    int depth;
  };
  if (maxDepth == -1) maxDepth = kDeepestTreeLevel;
  const bool withDisciplines = root.kind() != WEMDicRELATIONCLASS;

  for (std::vector<Node> waiting{{&root, 0}}; !waiting.empty();) {
    const Node node = waiting.back();
    waiting.pop_back();
    elements.Append(node.element);
    depths.Append(node.depth);
    NYX_TRACE(3, "[" << node.depth << "] " << std::string(node.depth, '.') << node.element->GetXNLSTag());
    // The element is already listed here: with a `maxDepth` of 1, the children at depth 1 appear
    // but are not expanded.
    if (node.depth >= maxDepth) continue;

    const std::vector<NyxDicObj*> children = treeChildrenOf(*node.element, withDisciplines, extensionsOnly);
    for (auto child = children.rbegin(); child != children.rend(); ++child) waiting.push_back({*child, node.depth + 1});
  }
}
