/*
 * Keeps a list of classes and answers whether a uuid belongs to one of them or to a class below
 * one. Each change of the list empties the collected uuids, and the next query on a non-empty list
 * gathers them again.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicScope.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"

bool NyxDicScope::add(Class& scopeClass) {
  _byUuid.clear();
  return _byName.insert(scopeClass);
}

bool NyxDicScope::remove(const Class& scopeClass) {
  _byUuid.clear();
  return _byName.erase(scopeClass);
}

std::vector<NyxDicScope::Class*> NyxDicScope::classes() const { return _byName.elements(); }

bool NyxDicScope::admits(const QAVUuid& uuid) {
  const std::vector<Class*> roots = classes();
  if (roots.empty()) return true;
  // The count also reveals a class that left the list without a call to `remove`, which leaves
  // `_byUuid` filled.
  if (_byUuid.empty() || roots.size() != _rootCount) {
    _byUuid.clear();
    _rootCount = roots.size();
    for (const Class* root : roots) compute_Scopes(*root);
  }
  return _byUuid.contains(uuid);
}

void NyxDicScope::compute_Scopes(const Class& root) {
  std::vector<const Class*> waiting{&root};
  while (!waiting.empty()) {
    const Class* next = waiting.back();
    waiting.pop_back();
    // A class reached twice is expanded once, so the walk ends even on a cycle.
    if (!_byUuid.insert(next->getUuid())) continue;
    QAVListPtrNyxDicObj subClasses;
    next->getSubClasses(subClasses);
    for (const NyxDicObj* subClass : subClasses) waiting.push_back(nyx_element_cast<Class>(subClass));
  }
}
