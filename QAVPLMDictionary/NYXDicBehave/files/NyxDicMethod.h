#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementationType.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

class NyxDicMethodType;

/// The older form of a method, which no file creates and only disciplines hold. Packages declare `NyxDikMethod`.
class NyxDicMethod : public NyxDicEmofElement {
  QAV_DECLARE_CLASS(NyxDicMethod, NyxDicEmofElement);

 public:
  /// Prints the call stack, so that the remaining users can be found.
  NyxDicMethod();

  NyxDicImplementationType implementationType() const { return _implementationType; }
  /// `E_FAIL` when it is not set.
  HRESULT getImplementationType(QAVString& type) const;
  /// Both give `S_FALSE` when there is none.
  HRESULT getRealizeMethodType(NyxDicMethodType** type) const;
  HRESULT getProcedureForUsage(QAVListPtrNyxDicEmofElement& proceduresForUsage) const;

  using NyxDicEmofElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;
  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;
  HRESULT addPendingHypertextReference(const QAVUnicodeString& href, const QAVUnicodeString& propertyName) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  QAVUnicodeString _realizeMethodTypeHref;
  NyxDicImplementationType _implementationType = NyxDicImplementationType::NotSet;
};
