#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicInterface.h"

/// Passes the operations of WEMIDicInterface on to an implementation object.
template <class Interface, class Impl>
class NyxDicInterfaceForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetSuperInterface(WEMIDicInterface** superInterface) override {
    return this->impl().GetSuperInterface(superInterface);
  }
  HRESULT SetSuperInterface(const WEMIDicInterface* superInterface) override {
    return this->impl().SetSuperInterface(superInterface);
  }
  HRESULT CreateServiceW(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created) override {
    return this->impl().CreateService(name, uuid, created);
  }
  HRESULT GetService(const QAVString* name, WEMIDicService** service, unsigned char withInherited) override {
    return this->impl().GetService(name, service, withInherited);
  }
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) override {
    return this->impl().GetServices(services, withInherited);
  }
  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) override {
    return this->impl().CreateSimple(name, uuid, created);
  }
  HRESULT GetAttributes(QAVListPtrWEMIDicAttribute& attributes) override {
    return this->impl().GetAttributes(attributes);
  }
};
