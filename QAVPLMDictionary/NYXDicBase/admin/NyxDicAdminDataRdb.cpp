#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDataRdb.h"

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminBusinessDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicAdminDataRdb::setProject(NyxDicAdminProject* project) {
  _project = project;
  return S_OK;
}

HRESULT NyxDicAdminDataRdb::setProperty(std::string_view name, std::string_view value) {
  if (name != "BusinessDomain") return NyxDicAdminObj::setProperty(name, value);
  _BusinessDomainOid.assign(value);
  return S_OK;
}

HRESULT NyxDicAdminDataRdb::solvePendingReference() {
  if (_BusinessDomainOid.empty()) {
    return NYX_ERROR("Internal data member _BusinessDomainOid is NULL ! Failed to process " << WhatIsIt());
  }
  auto* businessDomain = findByOid<NyxDicAdminBusinessDomain>(_BusinessDomainOid);
  if (!businessDomain) {
    return NYX_ERROR("No BusinessDomain was found for Oid =" << _BusinessDomainOid << ". Failed to process "
                                                             << WhatIsIt());
  }
  _businessDomain = businessDomain;
  return businessDomain->setDataRdb(this);
}

NyxDicAdminObj::Attributes NyxDicAdminDataRdb::ownAttributes(bool all) const {
  const Attributes::value_type businessDomain{"BusinessDomain", oidOf(_businessDomain.get())};
  if (!all) return {businessDomain};
  return {{"AliasName", getName().view()}, {"OwnerDico", "WEMADM"}, businessDomain, {"DataServer", "NYXMQ_COMMON"}};
}

void NyxDicAdminDataRdb::dropLinks() {
  _project.reset();
  _businessDomain.reset();
}
