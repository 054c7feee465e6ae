/*
 * Reads a file in chunks into one text, and cuts a settings text into its useful lines. The two
 * are independent: a caller passes the text of the first to the second.
 */
#include "QAVPLMDictionary/NYXDicTools/TextFile.h"

#include <array>

#include "platform/system/QAVFile.h"
#include "platform/text/QAVToken.h"

TextFileStatus readTextFile(const QAVUnicodeString& path, QAVUnicodeString& text) {
  text.clear();
  unsigned file = 0;
  if (FAILED(QAVFOpen(path, "r", &file))) return TextFileStatus::CannotOpen;

  std::array<char, 4096> buffer;
  std::size_t count = 0;
  HRESULT result = S_OK;
  while (SUCCEEDED(result = QAVFRead(file, buffer.data(), buffer.size(), &count)) && count > 0) {
    text.Append(std::string_view(buffer.data(), count));
  }
  QAVFClose(file);
  // A read can fail after earlier chunks were appended, so the partial text is dropped.
  if (FAILED(result)) {
    text.clear();
    return TextFileStatus::CannotRead;
  }
  // Tested on the assembled text, so a mark split between two reads is still found.
  if (text.view().starts_with(qav::text::byteOrderMark)) text = QAVUnicodeString(qav::text::withoutByteOrderMark(text));
  return TextFileStatus::Read;
}

std::vector<QAVUnicodeString> settingLines(std::string_view text) {
  std::vector<QAVUnicodeString> lines;
  for (QAVToken tokens(text);;) {
    QAVUnicodeString line(qav::text::trimmed(tokens.GetNextToken("\n")));
    if (line.empty()) return lines;
    if (!line.view().starts_with('#')) lines.push_back(std::move(line));
  }
}
