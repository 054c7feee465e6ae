#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/xml/QAVISAXAttributes.h"

namespace qav::xml {

/// The attributes of the current element, as views into the parser's buffers. One list serves a whole document.
class AttributeList final : public QAVISAXAttributes {
 public:
  std::span<const QAVSAXAttribute> all() const override { return _attributes; }

  void clear() {
    _attributes.clear();
    _prefixedNamesUsed = 0;
  }
  /// Inline, and the entry is written in place field by field: every XML attribute of a document comes here, and an
  /// entry made on the stack and copied whole would wait for the stores that made it (see `DocumentParse::setNames`).
  void add(std::string_view prefix, std::string_view localName, std::string_view value) {
    if (!prefix.empty()) return addPrefixed(prefix, localName, value);
    QAVSAXAttribute& added = _attributes.emplace_back();
    added.qualifiedName = localName;
    added.value = value;
  }

  /// Puts the attributes in the order in which a start tag writes them; any that it lacks come last.
  void orderAsIn(std::string_view startTag);

 private:
  void addPrefixed(std::string_view prefix, std::string_view localName, std::string_view value);

  std::vector<QAVSAXAttribute> _attributes;
  /// The parser gives prefix and local name apart. The joined names are kept here, and their storage is reused.
  std::deque<std::string> _prefixedNames;
  std::size_t _prefixedNamesUsed = 0;
};

}  // namespace qav::xml
