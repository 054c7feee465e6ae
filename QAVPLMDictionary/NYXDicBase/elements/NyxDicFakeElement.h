#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// An object that answers the operations of an element without being a declaration, such as an attribute mask. It has
/// no name, uuid, comment or property of its own: what an element would look up, it takes from its owner or declines.
class NyxDicFakeElement : public NyxDicObj {
  QAV_DECLARE_CLASS(NyxDicFakeElement, NyxDicObj);

 public:
  explicit NyxDicFakeElement(WEMDicTYPE kind) : NyxDicObj(kind) {}

  /// `E_FAIL` unless the owner itself is a package.
  virtual HRESULT GetPackage(WEMIDicPackage** package) const;
  virtual HRESULT GetNLSValue(QAVUnicodeString& label) const;

  /// The owner's label tag, "." and the name. `E_FAIL` without an owner.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag) const;
  QAVUnicodeString GetNLSTag() const override;

  virtual HRESULT GetURL(QAVDbBinary& url) const;

  /// Writes nothing but an error line, and succeeds.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

  // Declined

  HRESULT CreateComment(WEMIDicComment**) { return E_FAIL; }
  HRESULT GetComment(WEMIDicComment**) const { return E_FAIL; }
  HRESULT CreateOBRComment(WEMIDicOBRComment**) { return E_FAIL; }
  HRESULT GetOBRComment(WEMIDicOBRComment**) const { return E_FAIL; }
  HRESULT GetOwnedBy(WEMIDicElement_var&) const { return E_FAIL; }

  HRESULT GetAlias(QAVUnicodeString*) const { return E_NOTIMPL; }
  HRESULT SetAlias(const QAVUnicodeString*) { return E_NOTIMPL; }
  HRESULT GetVisibility(WEMDicVISIBILITY*) const { return E_NOTIMPL; }
  HRESULT SetVisibility(WEMDicVISIBILITY) { return E_NOTIMPL; }
  HRESULT getPropertyValue(const QAVUnicodeString&, QAVUnicodeString&, unsigned char) const { return E_NOTIMPL; }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString&, QAVListValQAVUnicodeString&, unsigned char) const {
    return E_NOTIMPL;
  }

 private:
  bool isOwnedByPackage() const;
};
