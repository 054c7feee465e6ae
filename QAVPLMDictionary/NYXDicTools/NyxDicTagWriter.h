#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component/HRESULT.h"

class QAVUnicodeString;

/// Writes XML: every export, cache and report goes through it. It escapes exactly once, chooses between ">" and "/>"
/// from what is really written inside an element, and remembers the first write that failed. What it writes reads back
/// as it was given: a tab, a line feed or a carriage return in a value is written as a character reference, which a
/// parser keeps, where it would turn the character itself into a blank.
///
///     writer.open("Class");
///     writer.attribute("Name", name.view());
///     for (auto* child : children) child->writeXML(writer);
///     return writer.close();
class NyxDicTagWriter {
 public:
  enum class Layout {
    /// For people: an element starts on a new line, two blanks further in than its parent.
    Indented,
    /// For caches: no indentation, and a line feed after each tag.
    Compact,
  };

  /// Writes to an open file, the outermost element at level `indent`. The file stays open.
  explicit NyxDicTagWriter(unsigned file, unsigned indent = 0, Layout layout = Layout::Indented);

  /// Appends to a text, which is complete each time an outermost element is closed, and after `flush`.
  explicit NyxDicTagWriter(QAVUnicodeString& buffer, unsigned indent = 0, Layout layout = Layout::Compact);

  NyxDicTagWriter(const NyxDicTagWriter&) = delete;
  NyxDicTagWriter& operator=(const NyxDicTagWriter&) = delete;
  ~NyxDicTagWriter() { flush(); }

  /// Starts an element inside the current one.
  void open(std::string_view tag);

  /// Takes over an element that another writer has opened, in order to close it.
  void resume(std::string_view tag, bool hasChildren);

  /// Adds an attribute to the element just opened.
  void attribute(std::string_view name, std::string_view value);

  /// As `attribute`, for a value that is escaped already or is left raw on purpose. Only tabs and line breaks, which no
  /// markup holds, are still written as character references.
  void verbatimAttribute(std::string_view name, std::string_view value);

  /// Writes character data right after the open tag, escaped like an attribute value. Even an empty text makes the
  /// element end with a close tag.
  void text(std::string_view content);

  /// As `text`, but escapes only what a parser could not read back: "&", "<", the ">" of "]]>" and a carriage return.
  void prose(std::string_view content);

  /// Ends the open tag with ">" now, so that the element gets a close tag on a line of its own even when it has no
  /// child.
  void beginChildren();

  /// The children that follow are not indented further than the current element.
  void alignChildren();

  /// Writes the text as it is, wherever the writer stands: a header, a fixed line, an already written fragment.
  void raw(std::string_view markup);

  /// Ends the current element. Gives the first failed write so far, else `S_OK`.
  HRESULT close();

  /// As `close`, but the close tag follows the last child on its line.
  HRESULT closeOnSameLine();

  /// Hands over what is pending. Gives the first failed write so far, else `S_OK`.
  HRESULT flush();

  /// The level at which the next element would be opened.
  unsigned indent() const { return _openElements.empty() ? _outerIndent : _openElements.back().childLevel; }

  /// The text as `attribute` writes a value, for markup that is not written tag by tag: &, <, > and the double quote
  /// as entities, a tab, a line feed and a carriage return as character references.
  static std::string escape(std::string_view content);

  /// Whether the text is a plain ASCII name without a prefix, which can always stand as a tag or an attribute name.
  static bool isName(std::string_view text);

 private:
  enum class Content { None, Text, Children };

  struct OpenElement {
    std::string tag;
    Content content;
    unsigned level;
    unsigned childLevel = level + 1;
  };

  void beginText();
  void startLine(unsigned level);

  unsigned _file = 0;
  QAVUnicodeString* _buffer = nullptr;
  unsigned _outerIndent;
  Layout _layout;
  std::vector<OpenElement> _openElements;
  std::string _pending;
  HRESULT _status = S_OK;
};
