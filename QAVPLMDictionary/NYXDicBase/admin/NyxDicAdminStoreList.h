#pragma once

#include <cstddef>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDataRdb.h"

/// The authoring or the usable data stores of an environment domain: the oids that were given, and the stores that they
/// have been resolved to. Both keep their order and their duplicates.
class NyxDicAdminStoreList {
 public:
  /// Fails for an empty oid.
  HRESULT addOid(const QAVUnicodeString& oid);
  HRESULT add(NyxDicAdminDataRdb* store);
  /// Removes the first occurrence; fails when there is none.
  HRESULT remove(const NyxDicAdminDataRdb* store);

  /// Finds the store of each oid anew, and stops with an error line at the first that has none.
  HRESULT resolve(const NyxDictionary& dictionary);
  /// Keeps the oids.
  void dropLinks() { _stores.clear(); }

  /// Without those that have been removed since.
  std::vector<NyxDicAdminDataRdb*> stores() const;
  /// The first of `stores()`, or null, and how many there are, without making the list.
  NyxDicAdminDataRdb* first() const;
  std::size_t size() const;
  /// Replaces the list, and fails when it ends empty.
  HRESULT getNames(QAVListValQAVUnicodeString& names) const;
  /// One element of that type for each store.
  void writeXML(NyxDicTagWriter& writer, WEMDicADMINTYPE type) const;

 private:
  QAVListValQAVUnicodeString _oids;
  std::vector<NyxDicAdminLink<NyxDicAdminDataRdb>> _stores;
};
