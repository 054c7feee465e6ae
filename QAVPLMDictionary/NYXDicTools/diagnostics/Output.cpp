/*
 * Writes whole lines to the standard streams through C stdio, and builds file paths stamped with
 * the local time.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"

#include <cstdio>
#include <string>

#include "platform/system/QAVPath.h"
#include "platform/system/QAVTime.h"

namespace {

void writeLineTo(std::FILE* stream, std::string_view text) {
  // One buffer and one fwrite keep the text and its line feed together. The flush leaves nothing
  // waiting in the stream's buffer.
  const std::string line = std::string(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void writeLineToStandardOutput(std::string_view text) { writeLineTo(stdout, text); }

void writeLineToStandardError(std::string_view text) { writeLineTo(stderr, text); }

QAVUnicodeString timeStampedPath(const QAVUnicodeString& directory, const char* extension) {
  const auto stamp = QAVTime::GetCurrentLocalTime().ConvertToString("_%y-%m-%d_%Hh%Mm%Ss");
  return QAVMakePath(directory, "QAVPLMDictionary" + stamp + extension);
}
