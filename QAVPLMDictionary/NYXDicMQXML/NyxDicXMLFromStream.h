#pragma once

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXML.h"

class WEMIDicStream;

namespace mqxml {

/// Reads the environments that a caller's stream sends. The stream does the parsing, so nothing is validated.
class NyxDicXMLFromStream : public NyxDicXML {
 public:
  explicit NyxDicXMLFromStream(WEMIDicStream& stream) : NyxDicXML("from server"), _stream(stream) {}

  HRESULT parse(bool validate) override;

 private:
  WEMIDicStream& _stream;
};

}  // namespace mqxml
