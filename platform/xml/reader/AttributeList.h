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
  void add(std::string_view prefix, std::string_view localName, std::string_view value);

  /// Puts the attributes in the order in which a start tag writes them; any that it lacks come last.
  void orderAsIn(std::string_view startTag);

 private:
  std::vector<QAVSAXAttribute> _attributes;
  /// The parser gives prefix and local name apart. The joined names are kept here, and their storage is reused.
  std::deque<std::string> _prefixedNames;
  std::size_t _prefixedNamesUsed = 0;
};

}  // namespace qav::xml
