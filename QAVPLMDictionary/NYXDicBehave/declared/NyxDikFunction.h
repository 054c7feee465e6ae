#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDikImplementation;
class NyxDikSignature;

/// A named piece of behaviour that a package declares: one implementation, and a reference to a signature. It answers
/// `WEMIDicFunction`.
class NyxDikFunction : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikFunction, NyxDicElement);

 public:
  NyxDikFunction() : NyxDicElement(WEMDicFUNCTION) {}

  using NyxDicElement::getName;
  HRESULT getName(QAVString& name) const { return GetName(&name); }

  /// Refuses a second one.
  HRESULT createImplementation(const QAVString* name, NyxDikImplementation** created);
  NyxDikImplementation* getImplementation() const { return _implementation; }

  /// `E_FAIL` without an implementation.
  HRESULT GetImplementation(WEMIDicImplementation_var& implementation) const;
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) const;

  /// Null unless the signature is one of the function's own package: that of a ".proc" file is checked, but not kept.
  NyxDikSignature* getSignature() const;

  /// Not provided: an error line and `E_FAIL`.
  HRESULT getParameters(QAVListPtrIUnknown& parameters) const;
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) const { return getParameters(parameters); }
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) const { return getParameters(parameters); }

  /// Finds the signature, loading its file if need be.
  HRESULT solveHref();

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 private:
  HRESULT bindSignature();

  QAVUnicodeString _signatureHref;
  NyxDicLink<NyxDikSignature> _signature;
  NyxDikImplementation* _implementation = nullptr;
};
