#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr int kMaxOidLength = 16;

/// Data stores attach themselves to their business domains before those check that they have one.
constexpr WEMDicADMINTYPE kAdminResolutionOrder[] = {WEMDicADMINTYPE_DATARDB, WEMDicADMINTYPE_DOMAIN,
                                                     WEMDicADMINTYPE_BUSINESSDOMAIN,
                                                     WEMDicADMINTYPE_ENVIRONMENT_DOMAIN};

bool hasIndex(WEMDicADMINTYPE type) {
  return type == WEMDicADMINTYPE_ENVIRONMENT || std::ranges::count(kAdminResolutionOrder, type) != 0;
}

HRESULT refuseType(WEMDicADMINTYPE type) { return NYX_ERROR("Invalid value for WEMDicADMINTYPE=" << int{type}); }

/// Null for a type whose oids are not made from names.
const char* oidPrefixOf(WEMDicADMINTYPE type) {
  switch (type) {
    case WEMDicADMINTYPE_ENVIRONMENT: return "NYXE_";
    case WEMDicADMINTYPE_DATARDB: return "NYXDR_";
    case WEMDicADMINTYPE_BUSINESSDOMAIN: return "NYXBD_";
    default: return nullptr;
  }
}

}  // namespace

HRESULT NyxDicAdminRegistry::declare(NyxDicAdminObj* object) {
  if (!object) return NYX_ERROR("Invalid input argument: iAdminObj is NULL");
  const WEMDicADMINTYPE type = object->Type();
  if (hasIndex(type)) {
    _indexes[type].insert(*object);
  } else if (type == WEMDicADMINTYPE_PROJECT) {
    replace(_AdminProject, object);
  } else if (type == WEMDicADMINTYPE_LOCALSITE) {
    replace(_localSite, object);
  } else {
    return refuseType(type);
  }
  object->_dictionary = &_dictionary;
  return S_OK;
}

HRESULT NyxDicAdminRegistry::undeclare(NyxDicAdminObj* object) {
  if (!object) return NYX_ERROR("Invalid input argument: iAdminObj is NULL");
  if (!hasIndex(object->Type())) {
    refuseType(object->Type());
    NYX_CALL_STACK();
    return E_FAIL;
  }
  retire(*object);
  _indexes[object->Type()].erase(*object);
  return S_OK;
}

void NyxDicAdminRegistry::retire(NyxDicAdminObj& object) {
  object._dictionary = nullptr;
  object.dropLinks();
}

void NyxDicAdminRegistry::replace(QAVRef<NyxDicAdminObj>& single, NyxDicAdminObj* object) {
  if (single) retire(*single);
  single = QAVRef<NyxDicAdminObj>::retain(object);
}

// ---- Removal --------------------------------------------------------------------------------------------------------

HRESULT NyxDicAdminRegistry::removeProject() {
  const HRESULT rc = _AdminProject ? project()->FlushAll() : S_OK;
  replace(_AdminProject, nullptr);
  return rc;
}

template <class Owner>
HRESULT NyxDicAdminRegistry::removeOwner(Owner* owner) {
  if (!owner) return NYX_ERROR("Input argument is NULL");
  owner->FlushAll();
  return undeclare(owner);
}

HRESULT NyxDicAdminRegistry::removeDomain(NyxDicAdminDomain* domain) { return removeOwner(domain); }

HRESULT NyxDicAdminRegistry::removeEnvironment(NyxDicAdminEnvironment* environment) { return removeOwner(environment); }

HRESULT NyxDicAdminRegistry::removeLocalSite() {
  replace(_localSite, nullptr);
  return S_OK;
}

HRESULT NyxDicAdminRegistry::FlushAll() {
  if (FAILED(removeProject())) return E_FAIL;
  for (auto* domain : all<NyxDicAdminDomain>()) removeDomain(domain);
  for (auto* environment : all<NyxDicAdminEnvironment>()) removeEnvironment(environment);
  return removeLocalSite();
}

void NyxDicAdminRegistry::clear() {
  // Without its project the removal cannot stop early.
  removeProject();
  FlushAll();

  constexpr std::pair<WEMDicADMINTYPE, const char*> collections[] = {
      {WEMDicADMINTYPE_DATARDB, "admin.DataRdb"},
      {WEMDicADMINTYPE_BUSINESSDOMAIN, "admin.BusinessDomain"},
      {WEMDicADMINTYPE_ENVIRONMENT, "admin.Environment"},
      {WEMDicADMINTYPE_ENVIRONMENT_DOMAIN, "admin.EnvironmentDomain"},
      {WEMDicADMINTYPE_DOMAIN, "admin.Domain"},
  };
  for (const auto& [type, label] : collections) {
    const NyxDicAdminIndex::Objects& left = _indexes[type].objects();
    if (left.empty()) continue;
    NYX_TRACE(2, "calling " << label << "[" << left.size() << "].RemoveAll()...");
    for (NyxDicAdminObj* object : left) undeclare(object);
    NYX_TRACE(2, label << ".Size()=" << left.size());
  }
}

// ---- Lookups --------------------------------------------------------------------------------------------------------

NyxDicAdminProject* NyxDicAdminRegistry::project() const {
  return static_cast<NyxDicAdminProject*>(_AdminProject.get());
}

NyxDicAdminObj* NyxDicAdminRegistry::named(WEMDicADMINTYPE type, const QAVUnicodeString& name) const {
  const NyxDicAdminIndex* index = indexToSearch(type, name, "iName");
  return index ? index->named(name) : nullptr;
}

NyxDicAdminObj* NyxDicAdminRegistry::withOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const {
  const NyxDicAdminIndex* index = indexToSearch(type, oid, "iOid");
  return index ? index->withOid(oid) : nullptr;
}

const NyxDicAdminIndex* NyxDicAdminRegistry::indexToSearch(WEMDicADMINTYPE type, const QAVUnicodeString& key,
                                                           const char* keyName) const {
  if (type == WEMDicADMINTYPE_PROJECT || key.empty()) {
    NYX_ERROR("Invalid input argument: either iAdminType or " << keyName << " is NULL");
  } else if (type == WEMDicADMINTYPE_LOCALSITE) {
    NYX_ERROR("NOT YET IMPLEMENTED");
  } else if (!hasIndex(type)) {
    refuseType(type);
  } else {
    return &_indexes[type];
  }
  return nullptr;
}

QAVUnicodeString NyxDicAdminRegistry::computeOid(WEMDicADMINTYPE type, const QAVUnicodeString& name) const {
  if (const char* prefix = oidPrefixOf(type)) {
    const QAVUnicodeString readable = (prefix + name).SubString(0, kMaxOidLength);
    return _indexes[type].withOid(readable) ? NyxDictionary::computeOid() : readable;
  }
  if (type == WEMDicADMINTYPE_ENVIRONMENT_DOMAIN) return NyxDictionary::computeOid();
  refuseType(type);
  NYX_ERROR("Could not compute Oid for WEMDicADMINTYPE=" << int{type});
  return {};
}

HRESULT NyxDicAdminRegistry::solvePendingReferences() {
  HRESULT rc = S_OK;
  for (const WEMDicADMINTYPE type : kAdminResolutionOrder) {
    for (NyxDicAdminObj* object : _indexes[type].objects()) {
      rc = object->solvePendingReference();
      if (FAILED(rc)) return rc;
    }
  }
  return rc;
}
