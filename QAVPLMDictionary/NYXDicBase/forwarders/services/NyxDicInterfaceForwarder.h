#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicInterface.h"

/// Passes the operations of WEMIDicInterface on to an implementation object.
template <class Interface, class Impl>
class NyxDicInterfaceForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetSuperInterface(WEMIDicInterface** superInterface) override {
    NYX_FORWARD(GetSuperInterface(superInterface));
  }
  HRESULT SetSuperInterface(const WEMIDicInterface* superInterface) override {
    NYX_FORWARD(SetSuperInterface(superInterface));
  }
  HRESULT CreateServiceW(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created) override {
    NYX_FORWARD(CreateService(name, uuid, created));
  }
  HRESULT GetService(const QAVString* name, WEMIDicService** service, unsigned char withInherited) override {
    NYX_FORWARD(GetService(name, service, withInherited));
  }
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) override {
    NYX_FORWARD(GetServices(services, withInherited));
  }
  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) override {
    NYX_FORWARD(CreateSimple(name, uuid, created));
  }
  HRESULT GetAttributes(QAVListPtrWEMIDicAttribute& attributes) override { NYX_FORWARD(GetAttributes(attributes)); }
};
