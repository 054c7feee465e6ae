#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

/// The declared administration objects of one type, in order of declaration. A file may repeat a name or an oid: the
/// lookups then give the first. Every operation takes constant time.
class NyxDicAdminIndex {
 public:
  using Objects = NyxOrderedSet<NyxDicAdminObj*>;

  NyxDicAdminIndex() = default;
  NyxDicAdminIndex(const NyxDicAdminIndex&) = delete;
  NyxDicAdminIndex& operator=(const NyxDicAdminIndex&) = delete;

  /// The index holds a reference on the object from the one to the other.
  void insert(NyxDicAdminObj& object);
  void erase(NyxDicAdminObj& object);

  const Objects& objects() const { return _objects; }
  /// Ignores case.
  NyxDicAdminObj* named(std::string_view name) const;
  NyxDicAdminObj* withOid(const QAVUnicodeString& oid) const { return firstOf(_byOid, oid); }

 private:
  /// The objects of one key, the first of them at hand: a lookup reads the table's bucket and entry, and nothing of
  /// the set.
  struct Filed {
    NyxDicAdminObj* first = nullptr;
    Objects all;
  };
  using Table = NyxOrderedMap<QAVUnicodeString, Filed>;

  static NyxDicAdminObj* firstOf(const Table& table, const QAVUnicodeString& key);
  static void fileIn(Table& table, const QAVUnicodeString& key, NyxDicAdminObj& object);
  static void eraseFrom(Table& table, const QAVUnicodeString& key, NyxDicAdminObj* object);

  Objects _objects;
  Table _byLowerName;
  Table _byOid;
};
