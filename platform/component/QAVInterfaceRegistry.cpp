#include "platform/component/QAVInterfaceRegistry.h"

/// Never freed: objects may be queried until the very end of the process.
struct QAVRegisteredEntry : QAVInterfaceEntry {
  QAVRegisteredEntry* next = nullptr;

  bool appliesTo(QAVBaseUnknown& object) const { return !condition || condition(object); }
};

void QAVInterfaceRegistry::add(const QAVInterfaceEntry& entry) {
  QAVRegisteredEntry** end = &entry.implementation->_entries;
  while (*end) end = &(*end)->next;
  *end = new QAVRegisteredEntry{entry};
}

const QAVInterfaceEntry* QAVInterfaceRegistry::find(QAVBaseUnknown& object, const IID& iid) {
  for (const QAVMetaClass* meta = object.GetMetaObject(); meta; meta = meta->base()) {
    for (const QAVRegisteredEntry* entry = meta->_entries; entry; entry = entry->next) {
      if (entry->interface->GetClassId() == iid && entry->appliesTo(object)) return entry;
    }
    for (const QAVRegisteredEntry* entry = meta->_entries; entry; entry = entry->next) {
      const QAVMetaClass& offered = *entry->interface;
      if (offered.GetClassId() != iid && offered.derivesFromInterface(iid) && entry->appliesTo(object)) return entry;
    }
  }
  return nullptr;
}

QAVBaseUnknown* QAVInterfaceRegistry::forwarderOf(QAVBaseUnknown& object, const IID& iid) {
  const QAVInterfaceEntry* entry = find(object, iid);
  if (!entry) return nullptr;
  for (QAVBaseUnknown* satellite = object._satellites; satellite; satellite = satellite->_satellites) {
    if (satellite->forwarderEntry() == entry) return satellite;
  }
  QAVBaseUnknown* forwarder = entry->createForwarder(object, *entry);
  object.attach(*forwarder);
  return forwarder;
}

bool QAVFillDictionary(std::span<const QAVInterfaceEntry> entries) {
  for (const QAVInterfaceEntry& entry : entries) QAVInterfaceRegistry::add(entry);
  return true;
}
