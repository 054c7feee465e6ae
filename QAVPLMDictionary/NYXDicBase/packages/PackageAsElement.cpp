/*
 * Wraps a package in a small object that has the interface of an element and forwards nearly all
 * calls to that package. The handle holds a counted reference and no other state, so a change made
 * through it is a change of the package itself. What has no meaning for a package is answered
 * here, without asking it.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/PackageAsElement.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"
#include "platform/component/QAVRef.h"

namespace {

class PackageAsElement final : public WEMIDicElement {
 public:
  // The reference is retained, so the package outlives each handle to it, even when the dictionary
  // lets go of it first.
  explicit PackageAsElement(NyxDicPackage& package) : _package(QAVRef<NyxDicPackage>::retain(&package)) {}

  // The handle answers for its inherited class id alone. Any other interface comes from the
  // package, so a caller who queries further holds the package and no longer this handle.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return iid == ClassId() ? WEMIDicElement::QueryInterface(iid, out) : _package->QueryInterface(iid, out);
  }
  QAVBaseUnknown* GetImpl() const override { return _package.get(); }

  WEMDicTYPE Type() override { return _package->Type(); }
  HRESULT GetName(QAVString* name) const override { return _package->GetName(name); }
  HRESULT SetName(const QAVString* name) override { return _package->SetName(name); }
  HRESULT GetUuid(QAVDbBinary* uuid) const override { return _package->GetUuid(uuid); }
  HRESULT SetUuid(const QAVDbBinary* uuid) override { return _package->SetUuid(uuid); }
  // Owner and package differ for other elements; here the package that contains the element is the
  // wrapped one itself.
  HRESULT GetPackage(WEMIDicPackage** package) override { return mq::bind_Interface(_package.get(), package); }
  HRESULT GetPackageName(QAVString* name) override { return _package->GetName(name); }
  QAVUnicodeString GetPackageName() override { return _package->name().asQUS(); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override { return _package->GetNLSTag(tag); }
  HRESULT GetNLSValue(QAVUnicodeString& label) override { return _package->GetNLSValue(label); }
  HRESULT GetAlias(QAVUnicodeString* alias) override { return _package->GetAlias(alias); }
  HRESULT SetAlias(const QAVUnicodeString* alias) override { return _package->SetAlias(alias); }
  HRESULT GetComment(WEMIDicComment** comment) override { return _package->GetComment(comment); }
  HRESULT CreateComment(WEMIDicComment** comment) override { return _package->CreateComment(comment); }
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) override { return _package->GetOBRComment(comment); }
  HRESULT CreateOBRComment(WEMIDicOBRComment** comment) override { return _package->CreateOBRComment(comment); }

  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int isDetailed) const override {
    return _package->GetAllAttributes(names, values, isDetailed);
  }
  // The flag is dropped, as the package is asked without one; both of its values give the same
  // answer.
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value, unsigned char) const override {
    return _package->getPropertyValue(name, value);
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    unsigned char) const override {
    return _package->getPropertyNamesAndValues(names, values);
  }

  // A package has no owner, no visibility and no address.
  HRESULT GetOwnedBy(WEMIDicElement_var& owner) const override {
    // S_FALSE passes a SUCCEEDED test, so a caller that climbs from owner to owner must test the
    // handle for null to know where to stop.
    owner = NULL_var;
    return S_FALSE;
  }
  HRESULT GetVisibility(WEMDicVISIBILITY*) override { return E_NOTIMPL; }
  HRESULT SetVisibility(WEMDicVISIBILITY) override { return E_NOTIMPL; }
  HRESULT GetURL(QAVDbBinary&) override { return E_NOTIMPL; }

 private:
  QAVRef<NyxDicPackage> _package;
};

}  // namespace

WEMIDicElement_var packageAsElement(NyxDicPackage& package) {
  // Each call makes a new handle. Two handles of one package are thus different objects, and
  // GetImpl tells whether they stand for the same package.
  return WEMIDicElement_var::adopt(new PackageAsElement(package));
}
