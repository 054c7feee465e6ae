#pragma once

#include <cstdint>
#include <optional>

#include "platform/component/IUnknown.h"
#include "platform/component/QAVMetaClass.h"

/// The base of every interface and of every implementation class. An object is born with one reference, its creator's.
///
/// An object answers the interfaces that it derives from, and those for which a forwarder is registered (see
/// `QAVForwarder`). It takes 20 bytes; a derived class's first four bytes of fields fill the padding.
class QAVBaseUnknown : public IUnknown {
 public:
  static constexpr IID interfaceId{"{5B0E7C41-93D2-4A68-B1F7-2C8E6D40A002}"};
  static constexpr const IID& ClassId() { return interfaceId; }
  static constexpr QAVMetaClass* MetaClass() { return &_rootMetaClass; }

  QAVBaseUnknown() = default;
  QAVBaseUnknown(const QAVBaseUnknown&) = delete;
  QAVBaseUnknown& operator=(const QAVBaseUnknown&) = delete;
  ~QAVBaseUnknown() override;

  /// The identifiers of `IUnknown` and `QAVBaseUnknown` give the implementation object.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  /// The same query, giving the pointer (with one reference) or null.
  QAVBaseUnknown* QueryInterface(const IID& iid) const;

  /// On an object that is being destroyed, both give 0 and change nothing.
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  QAVBaseUnknown* GetImpl() const override;

  /// The metaclass of the implementation object, also when asked through a forwarder.
  virtual QAVMetaClass* GetMetaObject() const;
  const char* IsA() const { return GetMetaObject()->IsA(); }
  bool IsAKindOf(std::string_view className) const { return GetMetaObject()->IsAKindOf(className); }
  bool IsAKindOf(const QAVMetaClass* metaClass) const { return GetMetaObject()->IsAKindOf(metaClass); }

  /// Whether the object no longer stands for anything. False unless a class says otherwise.
  virtual bool IsNull() const;
  /// Whether both are interfaces of one implementation object, unless a class says otherwise.
  virtual bool IsEqual(const QAVBaseUnknown* other) const;

 private:
  friend QAVInterfaceRegistry;
  friend class QAVBaseUnknown_WR;

  /// `QueryInterface` when no forwarder of the object is sure to answer.
  [[gnu::noinline]] HRESULT querySearched(const IID& iid, void** out);
  /// The number of the registration that made this object, when it is a forwarder (see `QAVInterfaceRegistry`).
  virtual std::optional<std::uint32_t> forwarderNumber() const;
  /// Whether this object is a forwarder that every query of its object for that interface gives.
  virtual bool isSureAnswerFor(const IID& iid) const;
  /// Tells a satellite that its object is gone.
  virtual void leaveObject();
  /// The room just before the object where its class makes one of its forwarders, or null (see `QAVForwarderRoom`).
  virtual void* forwarderRoom();
  /// Adds a satellite at the end of the chain, or at its head when it `leads`.
  void attach(QAVBaseUnknown& satellite, bool leads = false);

  static QAVMetaClass _rootMetaClass;

  /// The chain of satellites (forwarders, the anchor of weak references): in an object the first, in a satellite the
  /// next.
  QAVBaseUnknown* _satellites = nullptr;

 protected:
  std::uint32_t m_cRef = 1;
};

inline constexpr const IID& IID_QAVBaseUnknown = QAVBaseUnknown::interfaceId;
