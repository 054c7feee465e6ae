#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminChildren.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDataRdb.h"

/// The owner of the data stores. An administration has one, and counts as loaded once it exists.
class NyxDicAdminProject : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminProject, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_PROJECT;

  NyxDicAdminProject(const QAVUnicodeString& name, const QAVUnicodeString& oid) : NyxDicAdminObj(kType, name, oid) {}

  HRESULT createDataRdb(const QAVUnicodeString& name, const QAVUnicodeString& oid, NyxDicAdminDataRdb** created);
  HRESULT getDataRdb(const QAVUnicodeString& name, NyxDicAdminDataRdb** found) const {
    return _ListOfDataRDB.find(name, found);
  }
  HRESULT getDataRdbList(QAVListPtr<NyxDicAdminDataRdb>& stores) const;
  /// Removes the data stores; fails when there is none.
  HRESULT FlushAll() { return _ListOfDataRDB.FlushAll(); }

 private:
  void writeContent(NyxDicTagWriter& writer) const override { _ListOfDataRDB.writeXML(writer); }

  NyxDicAdminChildren<NyxDicAdminDataRdb> _ListOfDataRDB;
};
