#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminIndex.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

void NyxDicAdminIndex::insert(NyxDicAdminObj& object) {
  if (!_objects.insert(&object)) return;
  object.AddRef();
  _byLowerName[mq::string_algo::lower(object.getName())].insert(&object);
  _byOid[object.getOid()].insert(&object);
}

void NyxDicAdminIndex::erase(NyxDicAdminObj& object) {
  if (!_objects.erase(&object)) return;
  eraseFrom(_byLowerName, mq::string_algo::lower(object.getName()), &object);
  eraseFrom(_byOid, object.getOid(), &object);
  object.Release();
}

NyxDicAdminObj* NyxDicAdminIndex::named(std::string_view name) const {
  return firstOf(_byLowerName, mq::string_algo::lower(name));
}

NyxDicAdminObj* NyxDicAdminIndex::firstOf(const Table& table, const QAVUnicodeString& key) {
  const auto entry = table.find(key);
  return entry == table.end() ? nullptr : *entry->second.begin();
}

void NyxDicAdminIndex::eraseFrom(Table& table, const QAVUnicodeString& key, NyxDicAdminObj* object) {
  const auto entry = table.find(key);
  entry->second.erase(object);
  if (entry->second.empty()) table.erase(entry);
}
