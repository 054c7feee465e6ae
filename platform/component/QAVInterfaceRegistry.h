#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/component/QAVBaseUnknown.h"

/// Says that a class, and every class whose metaclass derives from it, answers an interface through a forwarder.
/// `QAVAnswer` makes one.
struct QAVInterfaceEntry {
  /// Makes the forwarder of the registration of that number, which the forwarder keeps, with whether every later query
  /// for its interface is sure to give it; in the object's room when `room` is not null (see `QAVForwarderRoom`).
  using Factory = QAVBaseUnknown* (*)(QAVBaseUnknown& object, std::uint32_t number, bool isSureAnswer, void* room);
  using Condition = bool (*)(QAVBaseUnknown& object);

  const QAVMetaClass* implementation;
  const QAVMetaClass* interface;
  Factory createForwarder;
  /// Optional; asked at each query, so the answer may change during an object's life.
  Condition condition;
};

/// Which forwarder answers which query.
///
/// The choice never depends on earlier queries. Classes are tried from the object's own to its farthest base; within a
/// class the entry for that very interface wins, then the first registered for an interface that derives from it.
/// A forwarder learns from its making whether it is the sure answer for the class its object has then, so an object is
/// not queried while its constructors or destructors run.
class QAVInterfaceRegistry {
 public:
  static void add(const QAVInterfaceEntry& entry);

  /// The object's forwarder for an interface when it has one already that the search is sure to give, without a
  /// reference; else null. Most queries ask again for such a forwarder, which knows it from its making, and it is the
  /// answer without a search.
  static QAVBaseUnknown* sureForwarderOf(QAVBaseUnknown& object, const IID& iid) {
    for (QAVBaseUnknown* satellite = object._satellites; satellite; satellite = satellite->_satellites) {
      if (satellite->isSureAnswerFor(iid)) return satellite;
    }
    return nullptr;
  }
  /// For a query that `sureForwarderOf` does not answer: the object's forwarder for an interface, made on first use,
  /// without a reference; null when none is registered.
  static QAVBaseUnknown* searchedForwarderOf(QAVBaseUnknown& object, const IID& iid);

  /// The memory of forwarders, which are as many as the objects handed out: blocks of the pool, without a header.
  static void* allocateForwarder(std::size_t size);
  static void freeForwarder(void* forwarder, std::size_t size) noexcept;

 private:
  static const QAVRegisteredEntry* find(QAVBaseUnknown& object, const QAVMetaClass& objectClass, const IID& iid);
  /// The object's room for a forwarder while no forwarder is made there, or null.
  static void* freeRoomOf(QAVBaseUnknown& object);
  /// The first forwarder of the object whose registration passes the test, or null.
  template <class Test>
  static QAVBaseUnknown* forwarderWhose(QAVBaseUnknown& object, Test isWanted);
};

/// Registers a library's entries, which are copied. It may be called from any static initialiser. Gives true, so that
/// it can be one:
///
///     const bool registered = QAVFillDictionary({QAVAnswer<RoundForwarder<Circle>>()});
bool QAVFillDictionary(std::span<const QAVInterfaceEntry> entries);
inline bool QAVFillDictionary(std::initializer_list<QAVInterfaceEntry> entries) {
  return QAVFillDictionary(std::span(entries.begin(), entries.size()));
}
