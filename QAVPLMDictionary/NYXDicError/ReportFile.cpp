/*
 * Opens a report file, lets the caller's function fill it and closes it.
 */
#include "QAVPLMDictionary/NYXDicError/ReportFile.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT writeReportFile(std::string_view path, const std::function<HRESULT(unsigned int file)>& write) {
  NyxDicFile file(QAVUnicodeString(path), NyxDicFile::Create);
  if (!file.isOpen()) return NYX_ERROR("Could not open the file " << path);
  // Closing is part of the test: the report counts as written only once the file has closed
  // without failure.
  if (FAILED(write(file.descriptor())) || FAILED(file.close())) return NYX_ERROR("Could not write the report");
  return S_OK;
}
