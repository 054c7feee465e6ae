#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicDiscipline.h"

/// Passes the operations of WEMIDicDiscipline on to an implementation object.
template <class Interface, class Impl>
class NyxDicDisciplineForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT hasQXML5Exposure() override { NYX_FORWARD(hasQXML5Exposure()); }
  HRESULT GetIsCustoDiscipline(unsigned char& isCusto) override { NYX_FORWARD(GetIsCustoDiscipline(isCusto)); }
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) override {
    NYX_FORWARD(supportMethodType(methodType, supported));
  }
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodType(methodType, procedure));
  }
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodUsage(usage, procedure));
  }
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                     WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodUsage(methodType, usage, procedure));
  }
  HRESULT GetCreationMode(unsigned char& mode) override { NYX_FORWARD(GetCreationMode(mode)); }
  HRESULT IsClassInDiscipline(const QAVString* className, unsigned char& isIn) override {
    NYX_FORWARD(IsClassInDiscipline(className, isIn));
  }
  HRESULT SetIsCustoDiscipline(unsigned char isCusto) override { NYX_FORWARD(SetIsCustoDiscipline(isCusto)); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    NYX_FORWARD(IsExposedForPurpose(purpose, exposed));
  }
  HRESULT GetClasses(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetClasses(classes)); }
  HRESULT SetCreationMode(unsigned char mode) override { NYX_FORWARD(SetCreationMode(mode)); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    NYX_FORWARD(SetCustomerExposition(exposition));
  }
  HRESULT AddClass(const QAVString& className) override { NYX_FORWARD(AddClass(className)); }
};
