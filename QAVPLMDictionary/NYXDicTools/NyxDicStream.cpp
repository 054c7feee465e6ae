#include "QAVPLMDictionary/NYXDicTools/NyxDicStream.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

HRESULT NyxDicStream::Append(const QAVUnicodeString& iText) {
  _buffer += iText;
  _size += mq::string_algo::size(iText);
  return S_OK;
}
