#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

#include <algorithm>

#include "platform/system/QAVFile.h"
#include "platform/text/QAVUnicodeString.h"

namespace {

/// Text is handed over in pieces of about this size, so that a large element needs no large buffer.
constexpr std::size_t handOverSize = std::size_t{64} * 1024;

const char* entityOf(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    // A parser turns these into blanks in an attribute value, and a carriage return into a line feed anywhere.
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    default: return nullptr;
  }
}

bool isLineOrTab(char c) { return c == '\t' || c == '\n' || c == '\r'; }

/// Appends the text, with the markup characters for whose position `mustEscape` holds as entities.
template <class Condition>
void appendEscaped(std::string& out, std::string_view text, Condition mustEscape) {
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char* entity = entityOf(text[at]);
    if (!entity || !mustEscape(at)) continue;
    out.append(text, copied, at - copied).append(entity);
    copied = at + 1;
  }
  out.append(text, copied);
}

void appendEscaped(std::string& out, std::string_view text) {
  appendEscaped(out, text, [](std::size_t) { return true; });
}

bool canStartName(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool canContinueName(char c) { return canStartName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

NyxDicTagWriter::NyxDicTagWriter(unsigned file, unsigned indent, Layout layout)
    : _file(file), _outerIndent(indent), _layout(layout) {}

NyxDicTagWriter::NyxDicTagWriter(QAVUnicodeString& buffer, unsigned indent, Layout layout)
    : _buffer(&buffer), _outerIndent(indent), _layout(layout) {}

void NyxDicTagWriter::open(std::string_view tag) {
  beginChildren();
  startLine(indent());
  _pending.append("<").append(tag);
  _openElements.push_back({std::string(tag), Content::None, indent()});
}

void NyxDicTagWriter::resume(std::string_view tag, bool hasChildren) {
  _openElements.push_back({std::string(tag), hasChildren ? Content::Children : Content::None, indent()});
}

void NyxDicTagWriter::attribute(std::string_view name, std::string_view value) {
  _pending.append(" ").append(name).append("=\"");
  appendEscaped(_pending, value);
  _pending += '"';
}

void NyxDicTagWriter::verbatimAttribute(std::string_view name, std::string_view value) {
  _pending.append(" ").append(name).append("=\"");
  appendEscaped(_pending, value, [value](std::size_t at) { return isLineOrTab(value[at]); });
  _pending += '"';
}

void NyxDicTagWriter::text(std::string_view content) {
  beginText();
  appendEscaped(_pending, content);
}

void NyxDicTagWriter::prose(std::string_view content) {
  beginText();
  appendEscaped(_pending, content, [content](std::size_t at) {
    switch (content[at]) {
      case '>': return content.substr(0, at).ends_with("]]");
      case '"':
      case '\t':
      case '\n': return false;
      default: return true;
    }
  });
}

void NyxDicTagWriter::beginChildren() {
  if (_openElements.empty()) return;
  Content& content = _openElements.back().content;
  if (content == Content::None) _pending += _layout == Layout::Compact ? ">\n" : ">";
  content = Content::Children;
}

void NyxDicTagWriter::alignChildren() {
  if (!_openElements.empty()) _openElements.back().childLevel = _openElements.back().level;
}

void NyxDicTagWriter::raw(std::string_view markup) { _pending += markup; }

HRESULT NyxDicTagWriter::close() {
  if (_openElements.empty()) return flush();

  const OpenElement& element = _openElements.back();
  if (element.content == Content::None) {
    _pending += "/>";
  } else {
    if (element.content == Content::Children) startLine(element.level);
    _pending.append("</").append(element.tag) += '>';
  }
  if (_layout == Layout::Compact) _pending += '\n';
  _openElements.pop_back();
  return _openElements.empty() || _pending.size() >= handOverSize ? flush() : _status;
}

HRESULT NyxDicTagWriter::closeOnSameLine() {
  beginChildren();
  if (!_openElements.empty()) _openElements.back().content = Content::Text;
  return close();
}

HRESULT NyxDicTagWriter::flush() {
  if (_buffer) {
    _buffer->Append(_pending);
  } else if (!_pending.empty() && SUCCEEDED(_status)) {
    _status = QAVFWrite(_file, _pending);
  }
  _pending.clear();
  return _status;
}

std::string NyxDicTagWriter::escape(std::string_view content) {
  std::string escaped;
  appendEscaped(escaped, content);
  return escaped;
}

bool NyxDicTagWriter::isName(std::string_view text) {
  return !text.empty() && canStartName(text.front()) && std::ranges::all_of(text, canContinueName);
}

void NyxDicTagWriter::beginText() {
  if (_openElements.empty() || _openElements.back().content != Content::None) return;
  _pending += '>';
  _openElements.back().content = Content::Text;
}

void NyxDicTagWriter::startLine(unsigned level) {
  if (_layout == Layout::Indented) _pending.append("\n").append(2 * std::size_t{level}, ' ');
}
