#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/system/QAVOmxMemoryManager.h"

class QAVBaseUnknown;

/// Room for one forwarder just before an object, made with the object, for the objects that are handed out in inner
/// loops.
///
/// A forwarder from the pool lies wherever the pool had room at the first query, a cache line of its own, and finds
/// its object by reading that line. In the room it lies beside its object, and a call through it reaches the object
/// without reading the forwarder, so the call need not wait for the forwarder's line. The room holds the first
/// forwarder made for the object that every query for its interface gives (usually that of its own kind); another is
/// made in the pool.
///
/// A class gives its objects room by deriving through `QAVWithForwarderRoom`; each object then pays `size` bytes,
/// handed out or not.
class QAVForwarderRoom {
 public:
  /// That of every forwarder (a table of operations, its base's chain and counts, its number and its object), kept to
  /// the alignment of what the pool hands out, so that the object after it is aligned as a block of the pool.
  static constexpr std::size_t size =
      (3 * sizeof(void*) + 2 * sizeof(std::uint32_t) + QAVOmxMemoryManager::alignment - 1) /
      QAVOmxMemoryManager::alignment * QAVOmxMemoryManager::alignment;

  /// The memory of an object of `objectSize` bytes with the room before it; gives the object's place.
  static void* allocate(std::size_t objectSize);
  static void free(void* object, std::size_t objectSize) noexcept;

  static void* before(void* object) { return static_cast<char*>(object) - size; }
  static QAVBaseUnknown* objectAfter(const void* room) {
    return reinterpret_cast<QAVBaseUnknown*>(const_cast<char*>(static_cast<const char*>(room)) + size);
  }
};

/// `Base`, whose objects are made with room for a forwarder just before them (see `QAVForwarderRoom`). Its objects
/// must be made by `new`: the room of one made on the stack or inside another object would be what lies before it.
template <class Base>
class QAVWithForwarderRoom : public Base {
 public:
  using Base::Base;

  static void* operator new(std::size_t size) { return QAVForwarderRoom::allocate(size); }
  static void operator delete(void* object, std::size_t size) { QAVForwarderRoom::free(object, size); }

 private:
  void* forwarderRoom() final { return QAVForwarderRoom::before(this); }
};
