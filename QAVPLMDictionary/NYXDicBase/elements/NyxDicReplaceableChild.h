#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

/// The place of a comment, a role or an identifier set in its owner. Only the newest one counts, but callers may hold
/// the ones it replaced, which therefore stay registered until the owner goes.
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

  /// As `create`, for a child that is named after its owner. A failure is traced under the child's `tag`.
  Child* createFor(const NyxDicObj& owner, const char* tag) {
    const NyxDicIdentity identity(NyxDicIdentity::WithUuid, owner.getName());
    Child* child = create(identity, owner);
    if (!child) NYX_TRACE(0, "*** ERROR *** Could not create " << tag << " " << identity.name << " in " << owner);
    return child;
  }

  /// Removes every child from the dictionary.
  void removeAll(NyxDicObj& owner) { owner.RemoveFromDictionary(_children); }

  /// Forgets a child that was removed alone. The one it replaced, if any, counts again.
  void forget(const NyxDicObj& child) {
    std::erase_if(_children, [&](const Child* kept) { return kept == &child; });
  }

 private:
  std::vector<Child*> _children;
};
