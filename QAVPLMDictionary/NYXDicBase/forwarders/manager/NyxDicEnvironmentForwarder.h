#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicEnvironment.h"

/// Passes the operations of WEMIDicEnvironment on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnvironmentForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT AddCustoPackage(const QAVUnicodeString& packageName, int authoring) override {
    NYX_FORWARD(AddCustoPackage(packageName, authoring));
  }
  HRESULT GetAuthoringPackageNames(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetAuthoringPackageNames(names));
  }
  HRESULT GetUsablePackageNames(const QAVUnicodeString& modelerName, QAVListValQAVUnicodeString& names) const override {
    NYX_FORWARD(GetUsablePackageNames(modelerName, names));
  }
  HRESULT GetUsablePackageNames(QAVListValQAVUnicodeString& names) const override {
    NYX_FORWARD(GetUsablePackageNames(names));
  }
  HRESULT GetUsableClassNames(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                              QAVListValQAVUnicodeString& names) const override {
    NYX_FORWARD(GetUsableClassNames(modelerName, coreTypeName, names));
  }
  HRESULT AddPackage(const QAVUnicodeString& packageName, int authoring) override {
    NYX_FORWARD(AddPackage(packageName, authoring));
  }
  WEMDicADMINTYPE Type() override { NYX_FORWARD_VALUE(Type()); }
  HRESULT GetName(QAVUnicodeString& name) const override { NYX_FORWARD(GetName(name)); }
};
