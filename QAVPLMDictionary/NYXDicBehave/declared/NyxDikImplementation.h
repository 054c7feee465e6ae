/*
 * Declares the element that records where a function's code lies and in which language, with
 * getters and attribute overrides that work on the same record, so a value set as an attribute is
 * what the getters give.
 */
#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicCodeLocation.h"

/// The code of a `NyxDikFunction`. It answers `WEMIDicImplementation`.
class NyxDikImplementation : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikImplementation, NyxDicElement);

 public:
  NyxDikImplementation() : NyxDicElement(WEMDicIMPLEMENTATION) {}

  /// `E_FAIL` when the text is empty.
  HRESULT getFileLocation(QAVString& location) const;
  HRESULT getLanguage(QAVString& language) const;

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  // Passes no child list, not even the properties.
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer); }

 private:
  NyxDicCodeLocation _code;
};
