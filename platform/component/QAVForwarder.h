#pragma once

#include <new>

#include "platform/component/QAVForwarderRoom.h"
#include "platform/component/QAVInterfaceRegistry.h"

/// The base of an object that offers `Interface` on behalf of an `Impl`, which does not derive from it.
///
/// A forwarder is made at the first query, in the pool or in its object's room (see `QAVForwarderRoom`), belongs to its
/// object, shares its reference count and dies with it. Derive, write each operation as a call on `impl()` (no
/// constructor is needed), and register the result with `QAVAnswer`.
template <class Interface, class Impl>
class QAVForwarder : public Interface {
 public:
  using ForwardedInterface = Interface;
  using Implementation = Impl;

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) final { return object().QueryInterface(iid, out); }
  // Through `impl()`, so that a count that `Impl` makes final is called without a second dispatch.
  std::uint32_t AddRef() final { return impl().AddRef(); }
  std::uint32_t Release() final { return impl().Release(); }
  QAVBaseUnknown* GetImpl() const final { return &object(); }
  QAVMetaClass* GetMetaObject() const final { return object().GetMetaObject(); }
  bool IsNull() const final { return object().IsNull(); }
  bool IsEqual(const QAVBaseUnknown* other) const final { return object().IsEqual(other); }

  // Forwarders are as many as the objects handed out, so they come from the pool, whose blocks have no header.
  static void* operator new(std::size_t size) { return QAVInterfaceRegistry::allocateForwarder(size); }
  static void operator delete(void* forwarder, std::size_t size) {
    QAVInterfaceRegistry::freeForwarder(forwarder, size);
  }

  /// The factory of the registration of `Forwarder`, a class derived from this one.
  template <class Forwarder>
  static QAVBaseUnknown* createForwarder(QAVBaseUnknown& object, std::uint32_t entryNumber, bool isSureAnswer,
                                         void* room) {
    const bool isInRoom = room && sizeof(Forwarder) <= QAVForwarderRoom::size;
    QAVForwarder* forwarder = isInRoom ? ::new (room) Forwarder : new Forwarder;
    forwarder->_entryNumber = entryNumber;
    forwarder->_isSureAnswer = isSureAnswer;
    forwarder->_isInRoom = isInRoom;
    forwarder->_object = &object;
    return forwarder;
  }

 protected:
  Impl& impl() const { return static_cast<Impl&>(object()); }

 private:
  QAVBaseUnknown& object() const {
    // In the room the object is found without reading `_object`: a call through the forwarder goes on to the object
    // while this line is still on its way.
    if (_isInRoom) [[likely]]
      return *QAVForwarderRoom::objectAfter(this);
    return *_object;
  }

  std::optional<std::uint32_t> forwarderNumber() const final { return _entryNumber; }
  bool isSureAnswerFor(const IID& iid) const final { return _isSureAnswer && iid == Interface::ClassId(); }
  /// A forwarder in its object's room goes with the object's memory.
  void leaveObject() final {
    if (!_isInRoom) return delete this;
    this->~QAVForwarder();
  }

  // The number fills the padding of the base: a forwarder takes 32 bytes, and a query reads its fields from one cache
  // line more often than it would from 40.
  std::uint32_t _entryNumber : 30 = 0;
  /// The search would give this forwarder for its interface whatever was asked before (see `QAVInterfaceRegistry`).
  std::uint32_t _isSureAnswer : 1 = 0;
  /// Made in the object's room, right before the object (see `QAVForwarderRoom`).
  std::uint32_t _isInRoom : 1 = 0;
  QAVBaseUnknown* _object = nullptr;
};

static_assert(sizeof(QAVForwarder<QAVBaseUnknown, QAVBaseUnknown>) <= QAVForwarderRoom::size,
              "a forwarder that adds no fields fits its object's room");

/// The registration of a forwarder, for `QAVFillDictionary`. `Class` must declare its own metaclass; name it to
/// register the forwarder for a class derived from the one it forwards to.
template <class Forwarder, class Class = typename Forwarder::Implementation>
constexpr QAVInterfaceEntry QAVAnswer(QAVInterfaceEntry::Condition condition = nullptr) {
  static_assert(std::is_base_of_v<typename Forwarder::Implementation, Class>);
  static_assert(std::is_same_v<decltype(&Class::GetMetaObject), QAVMetaClass* (Class::*)() const>,
                "without QAV_DECLARE_CLASS the forwarder would be given to the objects of a base class");
  return {Class::MetaClass(), Forwarder::ForwardedInterface::MetaClass(),
          &Forwarder::template createForwarder<Forwarder>, condition};
}
