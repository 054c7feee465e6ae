#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// Whether the element has the uuid of its own creation number, which no table but its slot needs to know.
[[gnu::always_inline]] inline bool hasSeriesUuid(const NyxDicObj& element, const QAVUuid& uuid) {
  return uuid.seriesNumber() == element.sequenceNumber();
}

}  // namespace

bool NyxDicRegistry::insert(NyxDicObj& element) {
  const QAVUuid uuid = element.getUuid();
  // The uuid of the element's own creation number can only be taken by a declared uuid that looks like one; failing
  // that, only its own slot could hold it, which `put` tells. Most elements of a load come so.
  const bool isSeries = hasSeriesUuid(element, uuid);
  if ((!isSeries || _declaredSeriesUuids > 0) && find(uuid)) return false;
  if (!_elements.put(element)) return false;
  if (!isSeries) fileDeclaredUuid(element, uuid);
  const NyxDicEmofObject* owner = element.NyxDicEmofObject::getOwnedBy();
  if (owner && owner->kind() == WEMDicPACKAGE) fileByName(element);
  return true;
}

bool NyxDicRegistry::remove(NyxDicObj& element) {
  _objectsByName.remove(element);
  _objectsByDatabaseName.remove(element);
  if (!contains(element)) return false;
  forgetDeclaredUuid(element);
  // The registry's reference goes last, when the tables no longer know the element.
  const QAVRef<NyxDicObj> released = _elements.take(element);
  return true;
}

void NyxDicRegistry::FlushAll() {
  _objectsByName.removeAll();
  _objectsByDatabaseName.removeAll();
  _declaredUuids.clear();
  _declaredSeriesUuids = 0;
  if (_elements.empty()) return;

  NYX_TRACE(2, "releasing " << _elements.size() << " elements...");
  // The elements die once the registry is empty, because their destructors may come back to it.
  const auto released = _elements.takeAll();
  NYX_TRACE(2, "elements left: " << _elements.size());
}

HRESULT NyxDicRegistry::changeUuid(NyxDicObj& element, const QAVUuid& uuid) {
  forgetDeclaredUuid(element);
  const HRESULT rc = element.setUuid(uuid);
  fileDeclaredUuid(element, element.getUuid());
  return rc;
}

void NyxDicRegistry::refileByName(NyxDicObj& element) {
  if (_objectsByName.remove(element)) fileByName(element);
}

void NyxDicRegistry::fileByName(NyxDicObj& element) {
  _objectsByName.add(element.getName(), element);
  if (element.kind() == WEMDicCLASS || element.kind() == WEMDicEXTENSION) ++_classGeneration;
}

void NyxDicRegistry::fileDeclaredUuid(NyxDicObj& element, const QAVUuid& uuid) {
  if (hasSeriesUuid(element, uuid)) return;
  if (!_declaredUuids.insert(&element)) return;
  if (uuid.seriesNumber()) ++_declaredSeriesUuids;
}

void NyxDicRegistry::forgetDeclaredUuid(const NyxDicObj& element) {
  const QAVUuid uuid = element.getUuid();
  if (hasSeriesUuid(element, uuid)) return;
  const NyxDicObj* const* filed = _declaredUuids.find(uuid);
  if (!filed || *filed != &element) return;
  _declaredUuids.erase(uuid);
  if (uuid.seriesNumber()) --_declaredSeriesUuids;
}

void NyxDicRegistry::addDatabaseName(const NyxDicIdentificator& name, NyxDicObj& element) {
  _objectsByDatabaseName.add(name, element);
}

NyxDicObj* NyxDicRegistry::find(const QAVUuid& uuid) const {
  if (const std::optional<std::uint64_t> number = uuid.seriesNumber()) {
    NyxDicObj* const numbered = _elements.at(*number);
    if (numbered && hasSeriesUuid(*numbered, numbered->getUuid())) return numbered;
    if (_declaredSeriesUuids == 0) return nullptr;
  }
  NyxDicObj* const* declared = _declaredUuids.find(uuid);
  return declared ? *declared : nullptr;
}
