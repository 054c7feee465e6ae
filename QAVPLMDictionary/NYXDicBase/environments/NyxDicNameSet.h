#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicNameNumbers.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "platform/collections/QAVLists.h"

/// Distinct names in order of insertion, drawn from a table of numbered names that other sets share: the sets of
/// the environments of a dictionary hold the same package names many times over. A set keeps a bit for each number
/// and the numbers in order, so a search reads the shared table, whose lines the other sets keep in the cache, and one
/// word of the set's own.
class NyxDicNameSet {
 public:
  explicit NyxDicNameSet(std::shared_ptr<NyxDicNameNumbers> numbers) : _numbers(std::move(numbers)) {}

  bool empty() const { return _order.empty(); }

  /// False, and nothing changes, when the set holds the name.
  bool insert(const NyxDicIdentificator& name) {
    const std::uint32_t number = _numbers->numberOf(name);
    if (holds(number)) return false;
    if (number / kBits >= _members.size()) _members.resize(number / kBits + 1);
    _members[number / kBits] |= std::uint64_t{1} << number % kBits;
    _order.push_back(number);
    return true;
  }

  template <class Key>
  bool contains(const Key& name) const {
    const std::uint32_t* number = _numbers->find(name);
    return number && holds(*number);
  }

  /// The names in order of insertion.
  QAVListValQAVUnicodeString names() const {
    QAVListValQAVUnicodeString names;
    for (const std::uint32_t number : _order) names.Append(_numbers->nameOf(number).asQUS());
    return names;
  }

 private:
  static constexpr std::uint32_t kBits = 64;

  bool holds(std::uint32_t number) const {
    return number / kBits < _members.size() && (_members[number / kBits] >> number % kBits & 1) != 0;
  }

  std::shared_ptr<NyxDicNameNumbers> _numbers;
  std::vector<std::uint64_t> _members;  ///< A bit for each number of the table.
  std::vector<std::uint32_t> _order;
};

/// `known` when it is that text, so that the sets share its block (a package's own name); otherwise a name of its own.
inline NyxDicIdentificator nameSharedWith(const NyxDicIdentificator* known, std::string_view text) {
  return known && *known == text ? *known : NyxDicIdentificator(text);
}

/// Moves `name` to the front when the list holds it. The others keep their order.
inline void moveToFront(QAVListValQAVUnicodeString& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) std::rotate(names.begin(), found, found + 1);
}
