#pragma once

#include <cstdint>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

/// Numbers names in order of their first mention, for sets that share them (see `NyxDicNameSet`). A name keeps its
/// number as long as the table lives: names are never taken out of it.
///
/// A table of names that many sets repeat costs one search for a name, whatever the set; its lines stay in the cache
/// while the sets are read in turn.
class NyxDicNameNumbers {
 public:
  /// The name's number, which it is given when it is new.
  std::uint32_t numberOf(const NyxDicIdentificator& name) {
    if (const auto* known = _numbers.find(name)) return known->value;
    const auto number = static_cast<std::uint32_t>(_numbers.size());
    _numbers.insert({name, number});
    return number;
  }

  /// The number of that name, or null when it has none.
  template <class Key>
  const std::uint32_t* find(const Key& name) const {
    const auto* known = _numbers.find(name);
    return known ? &known->value : nullptr;
  }

  /// The name of a number that this table gave. Constant time, as no entry is ever removed.
  const NyxDicIdentificator& nameOf(std::uint32_t number) const { return _numbers.at(number).key; }

 private:
  NyxOrderedMap<NyxDicIdentificator, std::uint32_t> _numbers;
};
