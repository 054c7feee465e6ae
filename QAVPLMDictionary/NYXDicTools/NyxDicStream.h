#pragma once

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A buffer in which other components put a large text together. An append costs in proportion to what is appended.
class NyxDicStream {
 public:
  virtual ~NyxDicStream() = default;

  HRESULT Append(const QAVUnicodeString& iText);
  /// `iOther` may be this stream.
  HRESULT Append(const NyxDicStream& iOther) { return Append(iOther.ToString()); }

  /// In characters, not bytes.
  unsigned int Size() const { return _size; }
  QAVUnicodeString ToString() const { return _buffer; }

 private:
  QAVUnicodeString _buffer;
  unsigned int _size = 0;
};
