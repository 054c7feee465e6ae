/*
 * Joins prefixed names in reused strings, and reorders the list by scanning the raw start tag.
 */
#include "platform/xml/reader/AttributeList.h"

#include <algorithm>

namespace qav::xml {

void AttributeList::addPrefixed(std::string_view prefix, std::string_view localName, std::string_view value) {
  // A deque keeps its strings in place as it grows, so views into earlier names stay valid.
  if (_prefixedNamesUsed == _prefixedNames.size()) _prefixedNames.emplace_back();
  std::string& name = _prefixedNames[_prefixedNamesUsed++];
  name.assign(prefix).append(1, ':').append(localName);
  _attributes.push_back({name, value});
}

void AttributeList::orderAsIn(std::string_view startTag) {
  constexpr std::size_t none = std::string_view::npos;
  auto unplaced = _attributes.begin();
  for (std::size_t equals = 0; (equals = startTag.find('=')) != none;) {
    std::string_view name = text::trimmed(startTag.substr(0, equals));
    name.remove_prefix(name.find_last_of(text::whiteSpace) + 1);
    const auto found =
        std::find_if(unplaced, _attributes.end(), [&](const QAVSAXAttribute& a) { return a.qualifiedName == name; });
    // Rotating keeps the others in order: finding c in b, c, d gives c, b, d.
    if (found != _attributes.end()) std::rotate(unplaced++, found, found + 1);

    // Skips the quoted value, so that an `=` inside it is not taken for another attribute.
    const std::size_t opening = startTag.find_first_of("\"'", equals);
    const std::size_t closing = opening == none ? none : startTag.find(startTag[opening], opening + 1);
    if (closing == none) return;
    startTag.remove_prefix(closing + 1);
  }
}

}  // namespace qav::xml
