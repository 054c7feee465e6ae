#pragma once

#include <cstdint>

#include "platform/component/HRESULT.h"
#include "platform/component/IID.h"

class QAVBaseUnknown;

/// What every interface of every component offers. Reference counts are not atomic.
class IUnknown {
 public:
  static constexpr IID interfaceId{"{5B0E7C41-93D2-4A68-B1F7-2C8E6D40A001}"};
  static constexpr const IID& ClassId() { return interfaceId; }

  /// Gives the object as another of its interfaces, with one reference for the caller; `E_NOINTERFACE` and a null
  /// pointer when it does not answer that interface.
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;

  /// Both give the new count. The last `Release` destroys the object.
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

  /// The implementation object behind this interface, without a reference.
  virtual QAVBaseUnknown* GetImpl() const = 0;

 protected:
  virtual ~IUnknown() = default;
};

inline constexpr const IID& IID_IUnknown = IUnknown::interfaceId;
