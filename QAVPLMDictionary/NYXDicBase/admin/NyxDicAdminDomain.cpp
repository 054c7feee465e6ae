#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicAdminDomain::createBusinessDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                                NyxDicAdminBusinessDomain** created) {
  if (created) *created = nullptr;
  const auto businessDomain = QAVMakeRef<NyxDicAdminBusinessDomain>(name, oid);
  businessDomain->setDomain(this);
  if (SUCCEEDED(_ListOfBusinessDomain.add(*this, *businessDomain, created))) return S_OK;
  return NYX_ERROR("Could not create element " << name << " in " << WhatIsIt());
}

HRESULT NyxDicAdminDomain::getBusinessDomainList(QAVListPtr<NyxDicAdminBusinessDomain>& businessDomains) const {
  businessDomains = _ListOfBusinessDomain.all();
  return S_OK;
}

HRESULT NyxDicAdminDomain::GetPackageNames(QAVListValQAVUnicodeString& names) const {
  names = adminNamesOf(_ListOfBusinessDomain.all());
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicAdminDomain::GetRootPackageName(QAVUnicodeString& name) const {
  const NyxDicAdminBusinessDomain* root = _RootBusinessDomain.get();
  if (!root)
    return NYX_ERROR("Internal data member _RootBusinessDomain is NULL ! Failed to process '" << WhatIsIt() << "'");
  return root->GetName(name);
}

HRESULT NyxDicAdminDomain::setProperty(std::string_view name, std::string_view value) {
  if (name != "RootBusinessDomain") return NyxDicAdminObj::setProperty(name, value);
  _RootBusinessDomainOid.assign(value);
  return S_OK;
}

HRESULT NyxDicAdminDomain::solvePendingReference() {
  if (_RootBusinessDomainOid.empty()) {
    return NYX_ERROR("Internal data member _RootBusinessDomainOid is NULL ! Failed to process " << WhatIsIt());
  }
  _RootBusinessDomain = findByOid<NyxDicAdminBusinessDomain>(_RootBusinessDomainOid);
  if (_RootBusinessDomain) return S_OK;
  return NYX_ERROR("No BusinessDomain was found for Oid =" << _RootBusinessDomainOid << ". Failed to process "
                                                           << WhatIsIt());
}

NyxDicAdminObj::Attributes NyxDicAdminDomain::ownAttributes(bool all) const {
  Attributes attributes;
  if (all) attributes.emplace_back("Visible", "Y");
  attributes.emplace_back("RootBusinessDomain", oidOf(_RootBusinessDomain.get()));
  return attributes;
}
