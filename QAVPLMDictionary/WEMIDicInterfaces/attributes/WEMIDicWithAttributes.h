#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// An element that has attributes and may derive from another: a class of any sort, a path or a path type.
class WEMIDicWithAttributes : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicWithAttributes, WEMIDicElement, "{2B385556-D108-4090-B3B5-A33B2B9CE24B}");

  /// The element that this one derives from.
  virtual HRESULT GetSuperElement(WEMIDicElement_var& superElement) const = 0;
  /// The name of that element.
  virtual HRESULT GetSuperName(QAVString* name) = 0;
  /// The same, as a Unicode text.
  virtual HRESULT GetSuperName(QAVUnicodeString& name) const = 0;
  /// Whether this element is the given one or derives from it.
  virtual unsigned char IsaSortOf(const WEMIDicElement_var& other) const = 0;
  /// The same, for an element given by name.
  virtual unsigned char IsaSortOfName(const QAVUnicodeString& name) const = 0;
  /// Appends the elements that derive directly from this one; S_FALSE when the list stays empty.
  virtual HRESULT GetSubElements(QAVListValWEMIDicElement_var& elements) = 0;
  /// Whether the element is declared abstract.
  virtual unsigned char IsAbstract() const = 0;
  /// Whether customers may use the element; S_FALSE for an unknown purpose.
  virtual HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const = 0;
  /// The simple attribute of that name, own or inherited. A reused global attribute is not found.
  virtual HRESULT GetSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple) = 0;
  /// Appends the simple attributes, the element's own first; S_FALSE when the list stays empty.
  virtual HRESULT GetSimples(QAVListValWEMIDicSimple_var& simples, unsigned char withInherited) = 0;
};

inline constexpr const IID& IID_WEMIDicWithAttributes = WEMIDicWithAttributes::interfaceId;
