#include "QAVPLMDictionary/NYXDicTools/NameList.h"

#include "platform/text/QAVToken.h"

QAVListValQAVUnicodeString parseNameList(std::string_view text, int semicolonOnly) {
  const std::string_view separator = semicolonOnly || text.find(';') != text.npos ? ";" : " ";
  QAVListValQAVUnicodeString names;
  QAVToken tokens(text);
  for (auto token = tokens.GetNextToken(separator); !token.empty(); token = tokens.GetNextToken(separator)) {
    names.Append(token.Strip(QAVUnicodeString::QAVStripModeBoth));
  }
  return names;
}

QAVUnicodeString concatNameList(const QAVListValQAVUnicodeString& names, std::string_view separator) {
  QAVUnicodeString text;
  std::string_view before;
  for (const QAVUnicodeString& name : names) {
    text.Append(before).Append(name);
    before = separator;
  }
  return text;
}

int sortListOfQUS(const QAVUnicodeString* a, const QAVUnicodeString* b) {
  if (!a || !b || *a == *b) return 0;
  return *a < *b ? -1 : 1;
}
