#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicEnvironment.h"

/// Passes the operations of WEMIDicEnvironment on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnvironmentForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT AddCustoPackage(const QAVUnicodeString& packageName, int authoring) override {
    return this->impl().AddCustoPackage(packageName, authoring);
  }
  HRESULT GetAuthoringPackageNames(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetAuthoringPackageNames(names);
  }
  HRESULT GetUsablePackageNames(const QAVUnicodeString& modelerName, QAVListValQAVUnicodeString& names) const override {
    return this->impl().GetUsablePackageNames(modelerName, names);
  }
  HRESULT GetUsablePackageNames(QAVListValQAVUnicodeString& names) const override {
    return this->impl().GetUsablePackageNames(names);
  }
  HRESULT GetUsableClassNames(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                              QAVListValQAVUnicodeString& names) const override {
    return this->impl().GetUsableClassNames(modelerName, coreTypeName, names);
  }
  HRESULT AddPackage(const QAVUnicodeString& packageName, int authoring) override {
    return this->impl().AddPackage(packageName, authoring);
  }
  WEMDicADMINTYPE Type() override { return this->impl().Type(); }
  HRESULT GetName(QAVUnicodeString& name) const override { return this->impl().GetName(name); }
};
