#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminBusinessDomain.h"

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDataRdb.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicAdminBusinessDomain::setDomain(NyxDicAdminDomain* domain) {
  _domain = domain;
  return S_OK;
}

HRESULT NyxDicAdminBusinessDomain::setDataRdb(NyxDicAdminDataRdb* store) {
  _DataRdb = store;
  return S_OK;
}

HRESULT NyxDicAdminBusinessDomain::setProperty(std::string_view name, std::string_view value) {
  if (name != "MetaDataName") return NyxDicAdminObj::setProperty(name, value);
  _DataRdbName.assign(value);
  return S_OK;
}

HRESULT NyxDicAdminBusinessDomain::solvePendingReference() {
  const NyxDicAdminObj* store = _DataRdb.get();
  if (!store) {
    NYX_TRACE(0, "*** WARNING *** Internal data member _DataRdb is NULL ! Failed to process " << WhatIsIt());
    return S_FALSE;
  }
  if (_DataRdbName.empty() || _DataRdbName == store->getName()) return S_OK;
  NYX_TRACE(0, "*** WARNING *** Unconsistency was detected while processing '"
                   << WhatIsIt() << "': _DataRdbName[" << _DataRdbName << "] != _DataRdb->getName()["
                   << store->getName() << "]");
  return S_FALSE;
}

NyxDicAdminObj::Attributes NyxDicAdminBusinessDomain::ownAttributes(bool all) const {
  if (!all) return {};
  const std::string_view storeName = _DataRdb ? _DataRdb->getName().view() : "";
  return {{"MetaDataName", storeName}, {"Editor", "VDefault"}, {"NyxoraFlag", "Y"}, {"DataModeler", "SDM"}};
}

void NyxDicAdminBusinessDomain::dropLinks() {
  _domain.reset();
  _DataRdb.reset();
}
