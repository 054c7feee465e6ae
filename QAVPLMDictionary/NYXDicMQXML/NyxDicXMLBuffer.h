#pragma once

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXML.h"

namespace mqxml {

/// Reads a text in memory.
class NyxDicXMLBuffer : public NyxDicXML {
 public:
  explicit NyxDicXMLBuffer(QAVUnicodeString text) : NyxDicXML("from string buffer"), _text(std::move(text)) {}

  HRESULT parse(bool validate) override;

 private:
  QAVUnicodeString _text;
};

}  // namespace mqxml
