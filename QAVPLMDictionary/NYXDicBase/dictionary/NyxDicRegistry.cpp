#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

bool NyxDicRegistry::insert(NyxDicObj& element) {
  if (!_objectsByUuid.insert(QAVRef<NyxDicObj>::retain(&element))) return false;
  const NyxDicEmofObject* owner = element.NyxDicEmofObject::getOwnedBy();
  if (owner && owner->kind() == WEMDicPACKAGE) fileByName(element);
  return true;
}

bool NyxDicRegistry::remove(NyxDicObj& element) {
  _objectsByName.remove(element);
  _objectsByDatabaseName.remove(element);
  return contains(element) && _objectsByUuid.erase(element.getUuid());
}

void NyxDicRegistry::FlushAll() {
  _objectsByName.removeAll();
  _objectsByDatabaseName.removeAll();
  if (_objectsByUuid.empty()) return;

  NYX_TRACE(2, "calling _objectsByUuid[" << _objectsByUuid.size() << "].RemoveAll()...");
  _objectsByUuid.clear();
  NYX_TRACE(2, "_objectsByUuid.Size()=" << _objectsByUuid.size());
}

HRESULT NyxDicRegistry::changeUuid(NyxDicObj& element, const QAVUuid& uuid) {
  const auto keptAlive = QAVRef<NyxDicObj>::retain(&element);
  _objectsByUuid.erase(element.getUuid());
  const HRESULT rc = element.setUuid(uuid);
  insert(element);
  return rc;
}

void NyxDicRegistry::refileByName(NyxDicObj& element) {
  if (_objectsByName.remove(element)) fileByName(element);
}

void NyxDicRegistry::fileByName(NyxDicObj& element) {
  _objectsByName.add(element.getName(), element);
  if (element.kind() == WEMDicCLASS || element.kind() == WEMDicEXTENSION) ++_classGeneration;
}

void NyxDicRegistry::addDatabaseName(const NyxDicIdentificator& name, NyxDicObj& element) {
  _objectsByDatabaseName.add(name, element);
}

NyxDicObj* NyxDicRegistry::find(const QAVUuid& uuid) const {
  const auto* element = _objectsByUuid.find(uuid);
  return element ? element->get() : nullptr;
}
