#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"

/// The elements that a package declares. They are kept in several lists, and a name is unique within a list only: a
/// class and an enumeration cannot share one, a class and a unique key can.
class NyxDicPackageChildren {
 public:
  enum List {
    Elements,  ///< Classes, extensions, enumerations, and every other kind that has no list of its own.
    RelationClasses,
    UniqueKeys,
    Disciplines,
    PathTypes,
    GlobalSimples,
    Masks,  ///< Masks and attribute masks.
    FlatTables,
    Functions,
    Signatures,
    Properties,
    ListCount,
  };

  /// The list in which the elements of a kind are kept. Properties are not elements of the package in that sense.
  static List listFor(WEMDicTYPE kind);

  NyxHashList& operator[](List list) { return _lists[list]; }
  const NyxHashList& operator[](List list) const { return _lists[list]; }

  /// The first element of that name, whatever its kind; signatures and properties are not searched.
  NyxDicObj* find(std::string_view name) const;

  /// The element of that name and kind, or null.
  NyxDicObj* find(WEMDicTYPE kind, std::string_view name) const;

  /// The elements of one kind in order of creation. `WEMDicUNDEF` gives all but the properties, list after list.
  QAVListPtrNyxDicObj ofKind(WEMDicTYPE kind) const;

  /// The classes and extensions, in order of creation.
  QAVListPtrNyxDicObj classesAndExtensions() const;

  /// The classes and extensions, then the relation classes.
  QAVListPtrNyxDicObj genericClasses() const;

  /// The members of some lists, list after list.
  QAVListPtrNyxDicObj membersOf(std::initializer_list<List> lists) const;

  /// Takes charge of a registered child that no list holds, so that it goes with the others.
  void keepUnlisted(NyxDicObj& child) { _unlisted.push_back(&child); }
  void forgetUnlisted(const NyxDicObj& child) { std::erase(_unlisted, &child); }

  void collectLists(std::vector<NyxHashList*>& lists);

  /// Removes every child from the dictionary.
  void removeAll(NyxDicObj& package);

 private:
  QAVListPtrNyxDicObj select(WEMDicTYPE kind, bool isExact) const;

  std::array<NyxHashList, ListCount> _lists;
  std::vector<NyxDicObj*> _unlisted;
};
