/*
 * Formats catalogue lines and sends them to the file number in one static variable, which a scoped
 * object sets when it is made and puts back when it ends, so nested scopes must end in reverse
 * order.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

namespace {

unsigned openLabelFile = 0;

/// In a catalogue a double quote ends the text, and a backslash starts an escape.
std::string escapedLabel(std::string_view label) {
  using qav::text::replaceAll;
  // Backslashes are doubled first. In the other order the backslash just put before a quote would
  // itself be doubled, and `a"b` would end as `a\\"b`, where the quote closes the text early.
  return replaceAll(replaceAll(label, "\\", "\\\\"), "\"", "\\\"");
}

}  // namespace

NyxDicLabelFile::NyxDicLabelFile(unsigned file) : _previous(std::exchange(openLabelFile, file)) {}

NyxDicLabelFile::~NyxDicLabelFile() { openLabelFile = _previous; }

unsigned NyxDicLabelFile::current() { return openLabelFile; }

void NyxDicLabelFile::addLine(const NyxDicElement& element, unsigned indent) {
  if (openLabelFile == 0) return;
  const QAVUnicodeString label = element.GetNLSValue();
  addLine(element.GetTag(), indent, element.GetNLSTag(), label.empty() ? element.Name() : label);
}

void NyxDicLabelFile::addLine(std::string_view tag, unsigned indent, std::string_view key, std::string_view label) {
  if (openLabelFile == 0) return;

  std::string line;
  if (NyxDicEnvVarMgr::getInstance().buildNlsResourceFileWithTag()) {
    constexpr std::size_t tagColumnWidth = 20;
    // The tag column comes before the indentation, so `<Class>` gets 13 spaces after its 7
    // characters.
    line.append("<").append(tag).append(">").resize(tagColumnWidth, ' ');
  }
  line.append(2 * std::size_t{indent}, ' ').append(key).append("=\"").append(escapedLabel(label)).append("\";\n");
  NyxDicTagWriter(openLabelFile).raw(line);
}
