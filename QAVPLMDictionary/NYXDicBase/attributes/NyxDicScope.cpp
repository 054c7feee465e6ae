#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicScope.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"

bool NyxDicScope::add(Class& scopeClass) {
  if (const auto* namesake = _byName.find(scopeClass.name()); namesake && namesake->value) return false;
  _byName.erase(scopeClass.name());
  _byUuid.clear();
  return _byName.insert({scopeClass.name(), &scopeClass});
}

bool NyxDicScope::remove(const NyxDicIdentificator& name) {
  _byUuid.clear();
  return _byName.erase(name);
}

std::vector<NyxDicScope::Class*> NyxDicScope::classes() const {
  std::vector<Class*> classes;
  for (const auto& entry : _byName) {
    if (entry.value) classes.push_back(entry.value.get());
  }
  return classes;
}

bool NyxDicScope::admits(const QAVUuid& uuid) {
  forgetRemovedClasses();
  if (_byName.empty()) return true;
  if (_byUuid.empty()) {
    for (const Class* scopeClass : classes()) compute_Scopes(*scopeClass);
  }
  return _byUuid.contains(uuid);
}

void NyxDicScope::forgetRemovedClasses() {
  for (const auto& entry : _byName) {
    if (!entry.value) remove(entry.key);
  }
}

void NyxDicScope::compute_Scopes(const Class& root) {
  std::vector<const Class*> waiting{&root};
  while (!waiting.empty()) {
    const Class* next = waiting.back();
    waiting.pop_back();
    if (!_byUuid.insert(next->getUuid())) continue;
    QAVListPtrNyxDicObj subClasses;
    next->getSubClasses(subClasses);
    for (const NyxDicObj* subClass : subClasses) waiting.push_back(nyx_element_cast<Class>(subClass));
  }
}
