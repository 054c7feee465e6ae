#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicCodeLocation.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

/// Where the code of a procedure lies, and in which language.
class NyxDicImplementation : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicImplementation, NyxDicEmofNamedElement);

 public:
  NyxDicImplementation() : NyxDicEmofNamedElement(WEMDicIMPLEMENTATION) {}

  HRESULT getFileLocation(QAVString& location) const;
  HRESULT getLanguage(QAVString& language) const;
  /// Whether the code is in the language of the knowledge library.
  bool isTLQ() const { return _code.language == "TLQ"; }

  using NyxDicEmofNamedElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeWithContents(writer); }

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  NyxDicCodeLocation _code;
};
