#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"

/// The place of a comment or a role in its owner. Only the newest one counts, but callers may hold the ones it
/// replaced, which therefore stay registered until the owner goes.
template <class Child>
class NyxDicReplaceableChild {
 public:
  /// The newest child; null when there is none.
  Child* get() const { return _children.empty() ? nullptr : _children.back(); }

  /// Creates a child, which takes the place of the previous one. Null, with nothing changed, on failure.
  Child* create(const NyxDicIdentity& identity, const NyxDicObj& owner) {
    Child* child = NyxDicObjCreate<Child>(identity, owner);
    if (child) _children.push_back(child);
    return child;
  }

  /// Removes every child from the dictionary.
  void removeAll(NyxDicObj& owner) { owner.RemoveFromDictionary(_children); }

 private:
  std::vector<Child*> _children;
};
