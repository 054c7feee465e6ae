#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicDiscipline.h"

/// Passes the operations of WEMIDicDiscipline on to an implementation object.
template <class Interface, class Impl>
class NyxDicDisciplineForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT hasQXML5Exposure() override { return this->impl().hasQXML5Exposure(); }
  HRESULT GetIsCustoDiscipline(unsigned char& isCusto) override { return this->impl().GetIsCustoDiscipline(isCusto); }
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) override {
    return this->impl().supportMethodType(methodType, supported);
  }
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodType(methodType, procedure);
  }
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodUsage(usage, procedure);
  }
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                     WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodUsage(methodType, usage, procedure);
  }
  HRESULT GetCreationMode(unsigned char& mode) override { return this->impl().GetCreationMode(mode); }
  HRESULT IsClassInDiscipline(const QAVString* className, unsigned char& isIn) override {
    return this->impl().IsClassInDiscipline(className, isIn);
  }
  HRESULT SetIsCustoDiscipline(unsigned char isCusto) override { return this->impl().SetIsCustoDiscipline(isCusto); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    return this->impl().IsExposedForPurpose(purpose, exposed);
  }
  HRESULT GetClasses(QAVListPtrIUnknown* classes) override { return this->impl().GetClasses(classes); }
  HRESULT SetCreationMode(unsigned char mode) override { return this->impl().SetCreationMode(mode); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    return this->impl().SetCustomerExposition(exposition);
  }
  HRESULT AddClass(const QAVString& className) override { return this->impl().AddClass(className); }
};
