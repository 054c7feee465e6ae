#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class NyxDicGenericAttribute;

/// All the attributes of a class, own and inherited: distinct names, listed in byte order. A list never changes once
/// made, so copies share its storage. It holds no references.
///
/// A list of ordinary size is one run: a table of the attributes placed by the hash of their names, then their order
/// by name, about eleven bytes an attribute. A search lands on the attribute in one cache line of the table, which
/// keeps beside each pointer enough of its name's hash to pass over the others unread. A longer list is a short run of
/// its own over the runs that it shares with its super class; a run too long for a table is kept in name order and
/// bisected. Each run is less than half as long as the next, so a deep or wide hierarchy costs neither quadratic
/// memory nor a long search.
class NyxDicAttributeList {
 public:
  using Attribute = NyxDicGenericAttribute;

  bool empty() const { return _size == 0; }
  /// The attribute of that name, or null.
  Attribute* find(std::string_view name) const;
  std::vector<Attribute*> inNameOrder() const;

  /// This list with more attributes, given in name order. Each takes the place of its namesake, if any.
  NyxDicAttributeList extendedWith(const std::vector<Attribute*>& additions) const;

 private:
  using Attributes = std::vector<Attribute*>;
  /// A pointer to an attribute, with the high bits of its name's hash in the bits that an address leaves unused.
  using Slot = std::uintptr_t;

  bool isTable() const;
  std::size_t slotCount() const;
  const unsigned char* order() const { return reinterpret_cast<const unsigned char*>(_run.get() + slotCount()); }
  Attribute* inOrder(std::size_t at) const;
  std::size_t firstNotBefore(std::string_view name, std::size_t from) const;
  Attribute* lookUp(std::string_view name, std::uint32_t hash) const;
  Attribute* bisect(std::string_view name) const;
  Attributes mergeRunUnder(const Attributes& newer) const;
  void storeRun(const Attributes& attributes);

  // A search reads `_run` and `_size` first, and `_older` only when the run lacks the name: side by side, the two
  // rarely straddle two cache lines of the class that holds the list.
  std::shared_ptr<Slot[]> _run;  ///< A table and the order of its attributes, or `_size` attributes in order.
  std::uint32_t _size = 0;
  std::shared_ptr<const NyxDicAttributeList> _older;
};
