#pragma once

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXML.h"

namespace mqxml {

/// Reads a file.
class NyxDicXMLFile : public NyxDicXML {
 public:
  explicit NyxDicXMLFile(QAVUnicodeString path) : NyxDicXML(std::move(path)) {}

  HRESULT parse(bool validate) override;
};

}  // namespace mqxml
