#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Passes the operations of WEMIDicElement on to an implementation object.
template <class Interface, class Impl>
class NyxDicElementForwarder : public QAVForwarder<Interface, Impl> {
 public:
  // Some derived interfaces overload these.
  using Interface::GetNLSTag;
  using Interface::GetNLSValue;

  WEMDicTYPE Type() override { NYX_FORWARD_VALUE(Type()); }
  HRESULT GetName(QAVString* name) const override { NYX_FORWARD(GetName(name)); }
  HRESULT GetPackage(WEMIDicPackage** package) override { NYX_FORWARD(GetPackage(package)); }
  HRESULT GetPackageName(QAVString* name) override { NYX_FORWARD(GetPackageName(name)); }
  QAVUnicodeString GetPackageName() override { NYX_FORWARD_VALUE(GetPackageName()); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override { NYX_FORWARD(GetNLSTag(tag)); }
  HRESULT GetNLSValue(QAVUnicodeString& label) override { NYX_FORWARD(GetNLSValue(label)); }
  HRESULT GetOwnedBy(WEMIDicElement_var& owner) const override { NYX_FORWARD(GetOwnedBy(owner)); }
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int full) const override {
    NYX_FORWARD(GetAllAttributes(names, values, full));
  }
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value,
                           unsigned char withInherited) const override {
    NYX_FORWARD(getPropertyValue(name, value, withInherited));
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    unsigned char withInherited) const override {
    NYX_FORWARD(getPropertyNamesAndValues(names, values, withInherited));
  }
  HRESULT SetName(const QAVString* name) override { NYX_FORWARD(SetName(name)); }
  HRESULT GetVisibility(WEMDicVISIBILITY* visibility) override { NYX_FORWARD(GetVisibility(visibility)); }
  HRESULT SetVisibility(WEMDicVISIBILITY visibility) override { NYX_FORWARD(SetVisibility(visibility)); }
  HRESULT GetAlias(QAVUnicodeString* alias) override { NYX_FORWARD(GetAlias(alias)); }
  HRESULT GetComment(WEMIDicComment** comment) override { NYX_FORWARD(GetComment(comment)); }
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) override { NYX_FORWARD(GetOBRComment(comment)); }
  HRESULT GetURL(QAVDbBinary& url) override { NYX_FORWARD(GetURL(url)); }
  HRESULT GetUuid(QAVDbBinary* uuid) const override { NYX_FORWARD(GetUuid(uuid)); }
  HRESULT CreateOBRComment(WEMIDicOBRComment** created) override { NYX_FORWARD(CreateOBRComment(created)); }
  HRESULT CreateComment(WEMIDicComment** created) override { NYX_FORWARD(CreateComment(created)); }
  HRESULT SetUuid(const QAVDbBinary* uuid) override { NYX_FORWARD(SetUuid(uuid)); }
  HRESULT SetAlias(const QAVUnicodeString* alias) override { NYX_FORWARD(SetAlias(alias)); }
};
