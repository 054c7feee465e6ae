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

  WEMDicTYPE Type() override { return this->impl().Type(); }
  HRESULT GetName(QAVString* name) const override { return this->impl().GetName(name); }
  HRESULT GetPackage(WEMIDicPackage** package) override { return this->impl().GetPackage(package); }
  HRESULT GetPackageName(QAVString* name) override { return this->impl().GetPackageName(name); }
  QAVUnicodeString GetPackageName() override { return this->impl().GetPackageName(); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override { return this->impl().GetNLSTag(tag); }
  HRESULT GetNLSValue(QAVUnicodeString& label) override { return this->impl().GetNLSValue(label); }
  HRESULT GetOwnedBy(WEMIDicElement_var& owner) const override { return this->impl().GetOwnedBy(owner); }
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int full) const override {
    return this->impl().GetAllAttributes(names, values, full);
  }
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value,
                           unsigned char withInherited) const override {
    return this->impl().getPropertyValue(name, value, withInherited);
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    unsigned char withInherited) const override {
    return this->impl().getPropertyNamesAndValues(names, values, withInherited);
  }
  HRESULT SetName(const QAVString* name) override { return this->impl().SetName(name); }
  HRESULT GetVisibility(WEMDicVISIBILITY* visibility) override { return this->impl().GetVisibility(visibility); }
  HRESULT SetVisibility(WEMDicVISIBILITY visibility) override { return this->impl().SetVisibility(visibility); }
  HRESULT GetAlias(QAVUnicodeString* alias) override { return this->impl().GetAlias(alias); }
  HRESULT GetComment(WEMIDicComment** comment) override { return this->impl().GetComment(comment); }
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) override { return this->impl().GetOBRComment(comment); }
  HRESULT GetURL(QAVDbBinary& url) override { return this->impl().GetURL(url); }
  HRESULT GetUuid(QAVDbBinary* uuid) const override { return this->impl().GetUuid(uuid); }
  HRESULT CreateOBRComment(WEMIDicOBRComment** created) override { return this->impl().CreateOBRComment(created); }
  HRESULT CreateComment(WEMIDicComment** created) override { return this->impl().CreateComment(created); }
  HRESULT SetUuid(const QAVDbBinary* uuid) override { return this->impl().SetUuid(uuid); }
  HRESULT SetAlias(const QAVUnicodeString* alias) override { return this->impl().SetAlias(alias); }
};
