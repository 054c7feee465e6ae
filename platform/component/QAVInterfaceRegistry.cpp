#include "platform/component/QAVInterfaceRegistry.h"

#include <vector>

#include "platform/component/QAVForwarderRoom.h"
#include "platform/system/QAVOmxMemoryManager.h"

/// Never freed: objects may be queried until the very end of the process.
struct QAVRegisteredEntry : QAVInterfaceEntry {
  std::uint32_t number = 0;
  QAVRegisteredEntry* next = nullptr;
  /// No entry of the same class for the same interface was registered before this one.
  bool isFirstForItsInterface = true;

  bool appliesTo(QAVBaseUnknown& object) const { return !condition || condition(object); }

  /// Whether the search would give this entry for every object of that class and every query for its interface: it is
  /// the first of the object's own class for that very interface, and it holds without a condition.
  bool isAlwaysTheAnswerFor(const QAVMetaClass& objectClass) const {
    return implementation == &objectClass && !condition && isFirstForItsInterface;
  }
};

namespace {

/// Every registration, by its number. Made by the first registration and never freed, like the registrations, so
/// that a query needs no guard.
constinit std::vector<const QAVRegisteredEntry*>* numberedEntries = nullptr;

}  // namespace

void QAVInterfaceRegistry::add(const QAVInterfaceEntry& entry) {
  if (!numberedEntries) numberedEntries = new std::vector<const QAVRegisteredEntry*>;
  auto* added = new QAVRegisteredEntry{entry, static_cast<std::uint32_t>(numberedEntries->size())};
  numberedEntries->push_back(added);
  QAVRegisteredEntry** end = &entry.implementation->_entries;
  for (; *end; end = &(*end)->next) {
    if ((*end)->interface->GetClassId() == entry.interface->GetClassId()) added->isFirstForItsInterface = false;
  }
  *end = added;
}

const QAVRegisteredEntry* QAVInterfaceRegistry::find(QAVBaseUnknown& object, const QAVMetaClass& objectClass,
                                                     const IID& iid) {
  for (const QAVMetaClass* meta = &objectClass; meta; meta = meta->base()) {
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

template <class Test>
QAVBaseUnknown* QAVInterfaceRegistry::forwarderWhose(QAVBaseUnknown& object, Test isWanted) {
  for (QAVBaseUnknown* satellite = object._satellites; satellite; satellite = satellite->_satellites) {
    const std::optional<std::uint32_t> number = satellite->forwarderNumber();
    if (number && isWanted(*(*numberedEntries)[*number])) return satellite;
  }
  return nullptr;
}

QAVBaseUnknown* QAVInterfaceRegistry::searchedForwarderOf(QAVBaseUnknown& object, const IID& iid) {
  const QAVMetaClass& objectClass = *object.GetMetaObject();
  const QAVRegisteredEntry* entry = find(object, objectClass, iid);
  if (!entry) return nullptr;
  const auto isFound = [&](const QAVRegisteredEntry& made) { return &made == entry; };
  if (QAVBaseUnknown* made = forwarderWhose(object, isFound)) return made;
  const bool isSureAnswer = entry->isAlwaysTheAnswerFor(objectClass);
  void* const room = isSureAnswer ? freeRoomOf(object) : nullptr;
  QAVBaseUnknown* forwarder = entry->createForwarder(object, entry->number, isSureAnswer, room);
  // The forwarder in the room is the one that most queries ask for: leading the chain, it is found without reading
  // the line of another forwarder made before it. A forwarder too large for the room is made in the pool instead.
  object.attach(*forwarder, forwarder == room);
  return forwarder;
}

void* QAVInterfaceRegistry::freeRoomOf(QAVBaseUnknown& object) {
  void* const room = object.forwarderRoom();
  // A forwarder in the room finds its object right after it, as the interfaces' common base.
  if (!room || QAVForwarderRoom::objectAfter(room) != &object) return nullptr;
  for (const QAVBaseUnknown* satellite = object._satellites; satellite; satellite = satellite->_satellites) {
    if (satellite == room) return nullptr;
  }
  return room;
}

void* QAVInterfaceRegistry::allocateForwarder(std::size_t size) { return QAVOmxMemoryManager::Alloc(size); }

void QAVInterfaceRegistry::freeForwarder(void* forwarder, std::size_t size) noexcept {
  QAVOmxMemoryManager::Free(forwarder, size);
}

bool QAVFillDictionary(std::span<const QAVInterfaceEntry> entries) {
  for (const QAVInterfaceEntry& entry : entries) QAVInterfaceRegistry::add(entry);
  return true;
}
