#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicAdminProject::createDataRdb(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                          NyxDicAdminDataRdb** created) {
  const auto store = QAVMakeRef<NyxDicAdminDataRdb>(name, oid);
  store->setProject(this);
  if (SUCCEEDED(_ListOfDataRDB.add(*this, *store, created))) return S_OK;
  return NYX_ERROR("Could not create element " << name << " in " << WhatIsIt());
}

HRESULT NyxDicAdminProject::getDataRdbList(QAVListPtr<NyxDicAdminDataRdb>& stores) const {
  stores = _ListOfDataRDB.all();
  return S_OK;
}
