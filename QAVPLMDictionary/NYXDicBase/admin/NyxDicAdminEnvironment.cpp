#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

bool usesNewAuthoringRule() {
  static const QAVUnicodeString value = variableValue("NYXDIC_NewAlgoForAuthoring");
  return value == "1" || value == "Yes";
}

bool usesOldModelerRule() {
  static const bool isSet = isVariableSet("NYXDIC_OldAlgoFor_GetUsablePackageNames_2");
  return isSet;
}

}  // namespace

HRESULT NyxDicAdminEnvironment::createEnvironmentDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                                        NyxDicAdminEnvironmentDomain** created) {
  const auto environmentDomain = QAVMakeRef<NyxDicAdminEnvironmentDomain>(name, oid);
  environmentDomain->setEnvironment(this);
  if (SUCCEEDED(_ListOfEnvironmentDomain.add(*this, *environmentDomain, created))) return S_OK;
  return NYX_ERROR("Could not create element '" << name << "' in '" << WhatIsIt() << "'");
}

HRESULT NyxDicAdminEnvironment::FlushAll() {
  _custoPackageNames.RemoveAll();
  _byDomainOid.clear();
  forgetUsableStores();
  return _ListOfEnvironmentDomain.FlushAll();
}

void NyxDicAdminEnvironment::fileUnderItsDomain(NyxDicAdminEnvironmentDomain& environmentDomain) {
  _byDomainOid[environmentDomain.domainOid()].push_back(&environmentDomain);
}

NyxDicAdminEnvironmentDomain* NyxDicAdminEnvironment::environmentDomainOf(const NyxDicAdminDomain& domain) const {
  const auto filed = _byDomainOid.find(domain.getOid());
  if (filed == _byDomainOid.end()) return nullptr;
  for (auto* environmentDomain : filed->second) {
    if (environmentDomain->domainOid() == domain.getOid()) return environmentDomain;
  }
  return nullptr;
}

NyxDicAdminDomain* NyxDicAdminEnvironment::findDomain(const QAVUnicodeString& modelerName) const {
  if (isNull()) return nullptr;
  return static_cast<NyxDicAdminDomain*>(getDictionary()->getAdminObjectByName(NyxDicAdminDomain::kType, modelerName));
}

NyxDicPackage* NyxDicAdminEnvironment::findPackage(const QAVUnicodeString& name) const {
  return isNull() ? nullptr : getDictionary()->getPackage(name);
}

// ---- Authoring ------------------------------------------------------------------------------------------------------

HRESULT NyxDicAdminEnvironment::GetAuthoringPackageNames(QAVListValQAVUnicodeString& names) {
  if (usesNewAuthoringRule() && !isNull()) {
    NYX_TRACE(0, "NYXDIC_NewAlgoForAuthoring applies to " << WhatIsIt());
    getDictionary()->getAuthoringPackageNames(names);
    names.Append(authoringCustoNames());
  } else {
    names = authoringStoreNames();
  }
  if (!names.empty()) return S_OK;
  NYX_TRACE(0, "The list of authoring Packages is empty for " << WhatIsIt());
  return E_FAIL;
}

QAVListValQAVUnicodeString NyxDicAdminEnvironment::authoringStoreNames() const {
  QAVListValQAVUnicodeString names;
  QAVListValQAVUnicodeString ofDomain;
  for (const auto* environmentDomain : _ListOfEnvironmentDomain.all()) {
    if (SUCCEEDED(environmentDomain->getAuthoringDataRdbNames(ofDomain))) names.Append(ofDomain);
  }
  return names;
}

const QAVListValQAVUnicodeString& NyxDicAdminEnvironment::authoringCustoNames() {
  if (!_custoPackageNames.empty()) return _custoPackageNames;
  for (const QAVUnicodeString& name : authoringStoreNames()) {
    const NyxDicPackage* package = findPackage(name);
    if (!package) {
      NYX_ERROR("dict.getPackage(" << name << ") failed !");
    } else if (package->modelerType() == NyxDicModelerType::Custo) {
      _custoPackageNames.Append(name);
    }
  }
  return _custoPackageNames;
}

// ---- Use ------------------------------------------------------------------------------------------------------------

std::vector<NyxDicAdminDataRdb*> NyxDicAdminEnvironment::usableStores() const {
  std::vector<NyxDicAdminDataRdb*> stores;
  for (const auto* environmentDomain : _ListOfEnvironmentDomain.all()) {
    for (auto* store : environmentDomain->usableStores()) stores.push_back(store);
  }
  return stores;
}

bool NyxDicAdminEnvironment::isUsable(std::string_view packageName) const {
  if (!_usableStores) {
    _usableStores.emplace();
    for (auto* store : usableStores()) {
      if (!_usableStores->firstOfName.insert({store->getName().view(), store})) {
        _usableStores->namesakes.emplace_back(store);
      }
    }
  }
  const auto* first = _usableStores->firstOfName.find(packageName);
  if (!first) return false;
  if (first->value) return true;
  // The first store of that name was removed since the table was made, and its link reads as null: another may be left.
  return std::ranges::any_of(_usableStores->namesakes,
                             [&](const auto& store) { return store && store->getName().view() == packageName; });
}

HRESULT NyxDicAdminEnvironment::GetUsablePackageNames(QAVListValQAVUnicodeString& names) const {
  names = adminNamesOf(usableStores());
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicAdminEnvironment::GetUsablePackageNames(const QAVUnicodeString& modelerName,
                                                      QAVListValQAVUnicodeString& names) const {
  names.RemoveAll();
  if (modelerName.empty()) return NYX_ERROR("Input argument iModelerName is NULL");
  names = usesOldModelerRule() ? usableWithModelerName(modelerName) : usableAmongDomainPackages(modelerName);
  return names.empty() ? E_FAIL : S_OK;
}

QAVListValQAVUnicodeString NyxDicAdminEnvironment::usableAmongDomainPackages(
    const QAVUnicodeString& modelerName) const {
  const NyxDicAdminDomain* domain = findDomain(modelerName);
  if (!domain) {
    NYX_ERROR("AdminDomain/Modeler '" << modelerName << "' not found");
    return {};
  }
  QAVListValQAVUnicodeString names;
  domain->GetPackageNames(names);
  std::erase_if(names.items(), [&](const QAVUnicodeString& name) { return !isUsable(name); });
  return names;
}

QAVListValQAVUnicodeString NyxDicAdminEnvironment::usableWithModelerName(const QAVUnicodeString& modelerName) const {
  QAVListValQAVUnicodeString names;
  for (const QAVUnicodeString& name : adminNamesOf(usableStores())) {
    const NyxDicPackage* package = findPackage(name);
    if (!package) {
      NYX_ERROR("Could not recover Package '" << name << "'");
      break;
    }
    if (package->getModelerName() == modelerName) names.Append(name);
  }
  return names;
}

HRESULT NyxDicAdminEnvironment::GetUsableClassNames(const QAVUnicodeString& modelerName,
                                                    const QAVUnicodeString& coreTypeName,
                                                    QAVListValQAVUnicodeString& names) const {
  names.RemoveAll();
  if (coreTypeName.empty()) return NYX_ERROR("Input argument iCoreTypeName is NULL");
  if (modelerName.empty()) return NYX_ERROR("Input argument iModelerName is NULL");
  const NyxDicAdminDomain* domain = findDomain(modelerName);
  if (!domain) return NYX_ERROR("No Domain was found for name =" << modelerName);
  if (const auto* environmentDomain = environmentDomainOf(*domain))
    return environmentDomain->getUsableClassNames(coreTypeName, names);
  NYX_TRACE(1, "*** WARNING *** No EnvironmentDomain was found for Domain " << modelerName << " in Enviromnent "
                                                                            << getName());
  return S_FALSE;
}
