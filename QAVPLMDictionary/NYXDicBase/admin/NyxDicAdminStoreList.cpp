#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminStoreList.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// Whether a listed store is still there: the link to one that has been removed reads as null.
constexpr auto isLive = [](const auto& link) { return static_cast<bool>(link); };

}  // namespace

HRESULT NyxDicAdminStoreList::addOid(const QAVUnicodeString& oid) {
  if (oid.empty()) return E_FAIL;
  _oids.Append(oid);
  return S_OK;
}

HRESULT NyxDicAdminStoreList::add(NyxDicAdminDataRdb* store) {
  if (!store) return NYX_ERROR("iDataRdb input argument is NULL");
  _stores.emplace_back(store);
  _oids.Append(store->getOid());
  return S_OK;
}

HRESULT NyxDicAdminStoreList::remove(const NyxDicAdminDataRdb* store) {
  if (!store) return NYX_ERROR("iDataRdb input argument is NULL");
  const bool hadOid = _oids.RemoveValue(store->getOid()) != 0;
  const auto link = std::ranges::find_if(_stores, [store](const auto& listed) { return listed.get() == store; });
  if (link == _stores.end()) return E_FAIL;
  _stores.erase(link);
  return hadOid ? S_OK : E_FAIL;
}

HRESULT NyxDicAdminStoreList::resolve(const NyxDictionary& dictionary) {
  dropLinks();
  for (const QAVUnicodeString& oid : _oids) {
    auto* store = dictionary.admin().withOid<NyxDicAdminDataRdb>(oid);
    if (!store) return NYX_ERROR("No DataRdb was found for Oid=" << oid << ".");
    _stores.emplace_back(store);
  }
  return S_OK;
}

std::vector<NyxDicAdminDataRdb*> NyxDicAdminStoreList::stores() const {
  std::vector<NyxDicAdminDataRdb*> stores;
  for (const auto& link : _stores) {
    if (isLive(link)) stores.push_back(link.get());
  }
  return stores;
}

NyxDicAdminDataRdb* NyxDicAdminStoreList::first() const {
  const auto link = std::ranges::find_if(_stores, isLive);
  return link == _stores.end() ? nullptr : link->get();
}

std::size_t NyxDicAdminStoreList::size() const {
  return static_cast<std::size_t>(std::ranges::count_if(_stores, isLive));
}

HRESULT NyxDicAdminStoreList::getNames(QAVListValQAVUnicodeString& names) const {
  names = adminNamesOf(stores());
  return names.empty() ? E_FAIL : S_OK;
}

void NyxDicAdminStoreList::writeXML(NyxDicTagWriter& writer, WEMDicADMINTYPE type) const {
  for (const auto* store : stores()) {
    writer.open(kAdminTags[type]);
    writer.attribute("DataDomain", store->getOid());
    writer.close();
  }
}
