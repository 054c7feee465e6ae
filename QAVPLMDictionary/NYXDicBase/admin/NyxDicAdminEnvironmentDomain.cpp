#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironmentDomain.h"

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

const NyxDicGenericClass* firstClassOfCoreType(const NyxDicPackage& package, const QAVUnicodeString& coreTypeName) {
  for (NyxDicObj* element : package.children().genericClasses()) {
    const auto* type = nyx_element_cast<NyxDicGenericClass>(element);
    if (type && type->getRIDIzozTypeName() == coreTypeName) return type;
  }
  return nullptr;
}

}  // namespace

HRESULT NyxDicAdminEnvironmentDomain::setEnvironment(NyxDicAdminEnvironment* environment) {
  _environment = environment;
  return S_OK;
}

HRESULT NyxDicAdminEnvironmentDomain::addAuthoringDataRdb(NyxDicAdminDataRdb* store) {
  return FAILED(_authoring.add(store)) ? E_FAIL : addUsableDataRdb(store);
}

HRESULT NyxDicAdminEnvironmentDomain::addUsableDataRdb(NyxDicAdminDataRdb* store) {
  return usableToChange().add(store);
}

HRESULT NyxDicAdminEnvironmentDomain::removeUsableDataRdb(const NyxDicAdminDataRdb* store) {
  return usableToChange().remove(store);
}

NyxDicAdminStoreList& NyxDicAdminEnvironmentDomain::usableToChange() {
  if (_environment) _environment->forgetUsableStores();
  return _usable;
}

NyxDicAdminDataRdb* NyxDicAdminEnvironmentDomain::getAuthoringDataRdb() const {
  NyxDicAdminDataRdb* const first = _authoring.first();
  if (!first) {
    NYX_ERROR("No Authoring DataRdb is defined for " << WhatIsIt());
    return nullptr;
  }
  if (_authoring.size() > 1)
    NYX_TRACE(0, "*** WARNING *** several Authoring DataRdb have been defined for '" << WhatIsIt() << "'");
  return first;
}

HRESULT NyxDicAdminEnvironmentDomain::getUsableClassNames(const QAVUnicodeString& coreTypeName,
                                                          QAVListValQAVUnicodeString& names) const {
  if (coreTypeName.empty()) {
    NYX_ERROR("Input argument iCoreTypeName is NULL");
    return names.empty() ? E_FAIL : S_OK;
  }
  for (const NyxDicAdminDataRdb* store : _usable.stores()) {
    const NyxDicPackage* package = store->getDictionary()->getPackage(store->getName());
    if (!package) {
      NYX_ERROR("Could not get Package " << store->getName());
    } else if (const auto* type = firstClassOfCoreType(*package, coreTypeName)) {
      names.Append(QAVUnicodeString(type->getName().view()));
    }
  }
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicAdminEnvironmentDomain::setProperty(std::string_view name, std::string_view value) {
  if (name != "Domain") return NyxDicAdminObj::setProperty(name, value);
  _DomainOid.assign(value);
  if (_environment) _environment->fileUnderItsDomain(*this);
  return S_OK;
}

HRESULT NyxDicAdminEnvironmentDomain::solvePendingReference() {
  return SUCCEEDED(resolveDomainAndStores()) ? S_OK : NYX_ERROR("Failed to process '" << WhatIsIt() << "'");
}

HRESULT NyxDicAdminEnvironmentDomain::resolveDomainAndStores() {
  _authoring.dropLinks();
  usableToChange().dropLinks();
  if (_DomainOid.empty()) return NYX_ERROR("Internal data member _DomainOid is NULL !");
  _domain = findByOid<NyxDicAdminDomain>(_DomainOid);
  if (!_domain) return NYX_ERROR("No Domain was found for Oid=" << _DomainOid << ".");
  return FAILED(_authoring.resolve(*getDictionary())) ? E_FAIL : usableToChange().resolve(*getDictionary());
}

NyxDicAdminObj::Attributes NyxDicAdminEnvironmentDomain::ownAttributes(bool) const {
  return {{"Domain", oidOf(_domain.get())}};
}

void NyxDicAdminEnvironmentDomain::writeContent(NyxDicTagWriter& writer) const {
  writer.beginChildren();
  _authoring.writeXML(writer, WEMDicADMINTYPE_ENVIRONMENT_DOMAIN_AUTHORING);
  _usable.writeXML(writer, WEMDicADMINTYPE_ENVIRONMENT_DOMAIN_USABLE);
}

void NyxDicAdminEnvironmentDomain::dropLinks() {
  _authoring.dropLinks();
  usableToChange().dropLinks();
  _domain.reset();
  _environment.reset();
}
