#include "QAVPLMDictionary/NYXDicTools/NyxDicStrings.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

bool NyxDicStrings::checkPosition(unsigned position) const {
  if (position >= 1 && position <= size()) return true;
  NyxDicTracer::success(__FILE__, __LINE__, "NyxDicStrings::operator []", E_FAIL, "E_FAIL", "index out of bounds");
  return false;
}

QAVUnicodeString& NyxDicStrings::operator[](unsigned position) {
  if (checkPosition(position)) return _strings[static_cast<int>(position)];
  thread_local QAVUnicodeString scratch;
  scratch.clear();
  return scratch;
}

QAVUnicodeString NyxDicStrings::operator[](unsigned position) const {
  return checkPosition(position) ? _strings[static_cast<int>(position)] : QAVUnicodeString();
}

NyxDicStrings& NyxDicStrings::append(const QAVUnicodeString& text) {
  _strings.Append(text);
  return *this;
}

NyxDicStrings& NyxDicStrings::append(const NyxDicStrings& other) {
  _strings.Append(other._strings);
  return *this;
}

NyxDicStrings& NyxDicStrings::pushFront(const QAVUnicodeString& text) {
  _strings.InsertAt(1, text);
  return *this;
}

NyxDicStrings& NyxDicStrings::remove(const QAVUnicodeString& text) {
  _strings.RemoveValue(text);
  return *this;
}

NyxDicStrings& NyxDicStrings::sort() {
  std::sort(_strings.begin(), _strings.end());
  return *this;
}

QAVUnicodeString NyxDicStrings::toString() const { return "[" + concatNameList(_strings, ",") + "]"; }

void NyxDicStrings::serialize(QAVOmxTextStream& stream) const { stream << toString(); }
