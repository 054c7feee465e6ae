#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

class NyxDicGenericWithAttributes;

/// The classes to which a relationship is restricted, by name and in order of insertion. A class that is removed from
/// the dictionary leaves the scope.
class NyxDicScope {
 public:
  using Class = NyxDicGenericWithAttributes;

  /// False when the scope has a class of that name already.
  bool add(Class& scopeClass);

  /// False when the class is not in the scope.
  bool remove(const Class& scopeClass);

  std::vector<Class*> classes() const;

  /// Whether a listed class has been removed since.
  bool hasLost() const { return _byName.hasLost(); }
  /// Puts the class that `find` gives for each removed one in its place. True when none is left.
  template <class Find>
  bool bindLost(const Find& find) {
    _byUuid.clear();
    return _byName.bindLost(find);
  }

  /// Whether the uuid is that of a listed class or of one derived from it. An empty scope admits everything.
  ///
  /// The derived classes are collected at the first call after a change of the list: one that is loaded later is not
  /// seen until the next change.
  bool admits(const QAVUuid& uuid);

 private:
  void compute_Scopes(const Class& root);

  NyxDicLinkList<Class> _byName;
  NyxOrderedSet<QAVUuid> _byUuid;
  std::size_t _rootCount = 0;  ///< How many classes `_byUuid` was collected from; fewer are left after a removal.
};
