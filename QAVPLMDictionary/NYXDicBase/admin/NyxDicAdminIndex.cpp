#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminIndex.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

void NyxDicAdminIndex::insert(NyxDicAdminObj& object) {
  if (!_objects.insert(&object)) return;
  object.AddRef();
  fileIn(_byLowerName, mq::string_algo::lower(object.getName()), object);
  fileIn(_byOid, object.getOid(), object);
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
  const auto* filed = table.find(key);
  return filed ? filed->value.first : nullptr;
}

void NyxDicAdminIndex::fileIn(Table& table, const QAVUnicodeString& key, NyxDicAdminObj& object) {
  auto* const found = table.find(key);
  Filed& filed = found ? found->value : table.appendAbsent({key, {}}).value;
  if (filed.all.insert(&object) && !filed.first) filed.first = &object;
}

void NyxDicAdminIndex::eraseFrom(Table& table, const QAVUnicodeString& key, NyxDicAdminObj* object) {
  Filed& filed = table.find(key)->value;
  filed.all.erase(object);
  if (filed.all.empty()) {
    table.erase(key);
  } else {
    filed.first = *filed.all.front();
  }
}
