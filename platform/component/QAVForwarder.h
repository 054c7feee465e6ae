#pragma once

#include "platform/component/QAVInterfaceRegistry.h"

/// The base of an object that offers `Interface` on behalf of an `Impl`, which does not derive from it.
///
/// A forwarder is made at the first query, belongs to its object, shares its reference count and dies with it. Derive,
/// write each operation as a call on `impl()` (no constructor is needed), and register the result with `QAVAnswer`.
template <class Interface, class Impl>
class QAVForwarder : public Interface {
 public:
  using ForwardedInterface = Interface;
  using Implementation = Impl;

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) final { return _object->QueryInterface(iid, out); }
  std::uint32_t AddRef() final { return _object->AddRef(); }
  std::uint32_t Release() final { return _object->Release(); }
  QAVBaseUnknown* GetImpl() const final { return _object; }
  QAVMetaClass* GetMetaObject() const final { return _object->GetMetaObject(); }
  bool IsNull() const final { return _object->IsNull(); }
  bool IsEqual(const QAVBaseUnknown* other) const final { return _object->IsEqual(other); }

  /// The factory of the registration of `Forwarder`, a class derived from this one.
  template <class Forwarder>
  static QAVBaseUnknown* createForwarder(QAVBaseUnknown& object, const QAVInterfaceEntry& entry) {
    QAVForwarder* forwarder = new Forwarder;
    forwarder->_object = &object;
    forwarder->_entry = &entry;
    return forwarder;
  }

 protected:
  Impl& impl() const { return static_cast<Impl&>(*_object); }

 private:
  const QAVInterfaceEntry* forwarderEntry() const final { return _entry; }

  QAVBaseUnknown* _object = nullptr;
  const QAVInterfaceEntry* _entry = nullptr;
};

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
