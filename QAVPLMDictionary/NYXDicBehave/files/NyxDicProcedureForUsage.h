#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicCodeLocation.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

class NyxDicProcedure;
class NyxDicUsage;

/// Which procedure serves one usage of a `NyxDicMethod`. Packages declare `NyxDikProcedureForUsage` instead.
class NyxDicProcedureForUsage : public NyxDicEmofElement {
  QAV_DECLARE_CLASS(NyxDicProcedureForUsage, NyxDicEmofElement);

 public:
  /// Prints the call stack, so that the remaining users can be found.
  NyxDicProcedureForUsage();

  /// The usage that it refers to; `S_FALSE` when there is none. One that is nested in it does not count.
  HRESULT getUsage(NyxDicUsage** usage) const;
  /// The procedure that it refers to, or a new local one when `makesLocalProcedure`; else `S_FALSE`.
  HRESULT getUsedProcedure(NyxDicProcedure** procedure) const;
  /// Whether it has a file location and a language instead of a procedure. What `getUsedProcedure` gives is then the
  /// caller's to release.
  bool makesLocalProcedure() const;

  using NyxDicEmofElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;
  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;
  HRESULT addPendingHypertextReference(const QAVUnicodeString& href, const QAVUnicodeString& propertyName) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeHref(NyxDicTagWriter& writer, const char* propertyName, const QAVUnicodeString& href) const;

  QAVUnicodeString _usageHref;
  QAVUnicodeString _usedProcedureHref;
  NyxDicCodeLocation _code;
  std::vector<QAVRef<NyxDicEmofElement>> _nestedUsages;
};
