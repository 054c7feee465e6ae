#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A group of services, with attributes of its own.
class WEMIDicInterface : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicInterface, WEMIDicElement, "{8B7360DF-58B9-0000-0280-030C2E000000}");

  /// The interface that this one derives from.
  virtual HRESULT GetSuperInterface(WEMIDicInterface** superInterface) = 0;
  /// Makes the interface derive from another.
  virtual HRESULT SetSuperInterface(const WEMIDicInterface* superInterface) = 0;
  /// Makes a service.
  virtual HRESULT CreateServiceW(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created) = 0;
  HRESULT CreateService(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created) {
    return CreateServiceW(name, uuid, created);
  }
  /// The service of that name; `*service` must be null.
  virtual HRESULT GetService(const QAVString* name, WEMIDicService** service, unsigned char withInherited) = 0;
  /// The services.
  virtual HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) = 0;
  /// Makes a simple attribute.
  virtual HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) = 0;
  /// The attributes.
  virtual HRESULT GetAttributes(QAVListPtrWEMIDicAttribute& attributes) = 0;
};

inline constexpr const IID& IID_WEMIDicInterface = WEMIDicInterface::interfaceId;
