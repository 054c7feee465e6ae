#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFile.h"

NyxDicFile::NyxDicFile(const QAVUnicodeString& path, Mode mode) {
  QAVFOpen(path, mode == Create ? "w" : "a", &_descriptor);
  NYX_TRACE(3, "QAVFOpen(" << path << ") " << (isOpen() ? "succeeded" : "failed"));
}

NyxDicFile::~NyxDicFile() {
  if (isOpen()) QAVFClose(_descriptor);
}

HRESULT NyxDicFile::write(std::string_view text) { return QAVFWrite(_descriptor, text); }

HRESULT NyxDicFile::writeLn(std::string_view text) {
  const HRESULT result = write(text);
  return FAILED(result) ? result : write("\n");
}

HRESULT NyxDicFile::flush() { return QAVFFlush(_descriptor); }

HRESULT NyxDicFile::close() { return QAVFClose(std::exchange(_descriptor, 0)); }
