// Adding a package to an environment of the administration while the process runs.

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/AdminWriting.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

HRESULT replaceAuthoringStore(NyxDicAdminEnvironmentDomain& environmentDomain, NyxDicAdminDataRdb& store) {
  const NyxDicAdminDataRdb* former = environmentDomain.getAuthoringDataRdb();
  if (!former)
    return NYX_ERROR("Could not find an AuthoringDataRdb for EnvironmentDomain " << environmentDomain.WhatIsIt());
  if (FAILED(environmentDomain.removeAuthoringDataRdb(former))) {
    return NYX_ERROR("Failed to remove AuthoringDataRdb " << former->WhatIsIt() << " from EnvironmentDomain "
                                                          << environmentDomain.WhatIsIt());
  }
  if (SUCCEEDED(environmentDomain.addAuthoringDataRdb(&store))) return S_OK;
  return NYX_ERROR("Failed to add AuthoringDataRdb " << store.WhatIsIt() << " to EnvironmentDomain "
                                                     << environmentDomain.WhatIsIt());
}

HRESULT addUsableStore(NyxDicAdminEnvironmentDomain& environmentDomain, NyxDicAdminDataRdb& store) {
  if (SUCCEEDED(environmentDomain.addUsableDataRdb(&store))) return S_OK;
  return NYX_ERROR("Failed to add UsableDataRdb " << store.WhatIsIt() << " to EnvironmentDomain "
                                                  << environmentDomain.WhatIsIt());
}

HRESULT createStore(const NyxDicAdminRegistry& admin, const QAVUnicodeString& name,
                    const QAVUnicodeString& businessDomainOid, NyxDicAdminDataRdb*& store) {
  const QAVUnicodeString oid = admin.computeOid(NyxDicAdminDataRdb::kType, name);
  if (oid.empty() || businessDomainOid.empty())
    return NYX_ERROR("Either DataRdbOid or BusinessDomainOid variable is NULL");
  if (!admin.project()) return NYX_ERROR("Data member dict._AdminProject is NULL");
  if (FAILED(admin.project()->createDataRdb(name, oid, &store))) {
    return NYX_ERROR("Could not create AdminDataRdb entry for Package '" << name << "'");
  }
  return store->setProperty("BusinessDomain", businessDomainOid);
}

HRESULT createBusinessDomain(NyxDicAdminDomain& domain, const QAVUnicodeString& name, const QAVUnicodeString& oid,
                             NyxDicAdminBusinessDomain*& businessDomain) {
  if (oid.empty()) return NYX_ERROR("Cannot create BusinessDomain " << name << " because BusinessDomainOid is NULL");
  if (FAILED(domain.createBusinessDomain(name, oid, &businessDomain))) {
    return NYX_ERROR("Could not create AdminBusinessDomain " << name << " for Domain " << domain.getName());
  }
  return businessDomain->setProperty("MetaDataName", name);
}

HRESULT resolveCreated(NyxDicAdminObj& object) {
  return SUCCEEDED(object.solvePendingReference())
             ? S_OK
             : NYX_ERROR("solvePendingReference failed for " << object.WhatIsIt());
}

/// Gives the package a data store and a business domain, where it has none. Null after a failure.
NyxDicAdminDataRdb* provideStore(const NyxDicAdminRegistry& admin, NyxDicAdminDomain& domain,
                                 const QAVUnicodeString& name) {
  auto* store = admin.named<NyxDicAdminDataRdb>(name);
  auto* businessDomain = admin.named<NyxDicAdminBusinessDomain>(name);
  const bool isStoreNew = !store;
  const bool isBusinessDomainNew = !businessDomain;
  if (store) NYX_TRACE(3, "No need to create a new DataRdb for '" << name << "'");
  if (businessDomain) NYX_TRACE(3, "No need to create a new BusinessDomain for '" << name << "'");
  const QAVUnicodeString businessDomainOid =
      businessDomain ? businessDomain->getOid() : admin.computeOid(NyxDicAdminBusinessDomain::kType, name);

  if (isStoreNew && FAILED(createStore(admin, name, businessDomainOid, store))) return nullptr;
  if (isBusinessDomainNew && FAILED(createBusinessDomain(domain, name, businessDomainOid, businessDomain)))
    return nullptr;
  if (isStoreNew && FAILED(resolveCreated(*store))) return nullptr;
  if (isBusinessDomainNew && FAILED(resolveCreated(*businessDomain))) return nullptr;
  return store;
}

}  // namespace

HRESULT NyxDicAdminEnvironment::AddPackage(const QAVUnicodeString& packageName, int authoring) {
  const NyxDicPackage* package = packageToAdd(packageName, NyxDicModelerType::Top);
  if (!package) return E_FAIL;
  const QAVUnicodeString modelerName = package->getModelerName();
  auto* store = getDictionary()->admin().named<NyxDicAdminDataRdb>(packageName);
  const NyxDicAdminDomain* domain = findDomain(modelerName);
  if (!store) NYX_ERROR("Could not get AdminDataRdb named " << packageName);
  if (!domain) NYX_ERROR("Could not get AdminDomain named " << modelerName);
  return store && domain ? attach(*store, *domain, authoring != 0) : E_FAIL;
}

HRESULT NyxDicAdminEnvironment::AddCustoPackage(const QAVUnicodeString& packageName, int authoring) {
  const HRESULT rc = addCustomization(packageName, authoring != 0);
  if (!isNull()) dumpAdminAfter(*getDictionary(), NyxDicAdminEvent::CustoPackageAdded, packageName);
  return rc;
}

HRESULT NyxDicAdminEnvironment::addCustomization(const QAVUnicodeString& packageName, bool isAuthoring) {
  const NyxDicPackage* package = packageToAdd(packageName, NyxDicModelerType::Custo);
  if (!package) return E_FAIL;
  const QAVUnicodeString modelerName = package->getModelerName();
  NyxDicAdminDomain* domain = findDomain(modelerName);
  if (!domain) return NYX_ERROR("Could not get AdminDomain '" << modelerName << "'");
  NyxDicAdminDataRdb* store = provideStore(getDictionary()->admin(), *domain, packageName);
  return store ? attach(*store, *domain, isAuthoring) : E_FAIL;
}

const NyxDicPackage* NyxDicAdminEnvironment::packageToAdd(const QAVUnicodeString& name,
                                                          NyxDicModelerType expected) const {
  if (name.empty()) {
    NYX_ERROR("Input argument iPackageName is NULL");
    return nullptr;
  }
  const NyxDicPackage* package = findPackage(name);
  if (package && package->modelerType() == expected) return package;
  const std::string_view lack = package ? modelerTypeName(expected) : "loaded in memory";
  NYX_ERROR("Package " << name << " is not " << lack << ", and cannot be added into " << WhatIsIt());
  return nullptr;
}

HRESULT NyxDicAdminEnvironment::attach(NyxDicAdminDataRdb& store, const NyxDicAdminDomain& domain, bool isAuthoring) {
  HRESULT rc = S_OK;
  if (NyxDicAdminEnvironmentDomain* environmentDomain = environmentDomainOf(domain)) {
    rc = isAuthoring ? replaceAuthoringStore(*environmentDomain, store) : addUsableStore(*environmentDomain, store);
  } else {
    rc = openDomain(domain, store);
  }
  return FAILED(rc) ? rc : getDictionary()->SetLastModTimestamp();
}

HRESULT NyxDicAdminEnvironment::openDomain(const NyxDicAdminDomain& domain, const NyxDicAdminDataRdb& firstStore) {
  const QAVUnicodeString name = getName() + "." + domain.getName();
  const QAVUnicodeString oid = getDictionary()->computeAdminOid(NyxDicAdminEnvironmentDomain::kType, name);
  NyxDicAdminEnvironmentDomain* created = nullptr;
  if (FAILED(createEnvironmentDomain(name, oid, &created)))
    return NYX_ERROR("Could not create EnvironmentDomain " << name);
  created->setProperty("Domain", domain.getOid());
  if (FAILED(created->addAuthoringDataRdbOid(firstStore.getOid())) ||
      FAILED(created->addUsableDataRdbOid(firstStore.getOid())) || FAILED(created->solvePendingReference())) {
    return NYX_ERROR("Could not successfully create EnvironmentDomain " << name);
  }
  return S_OK;
}
