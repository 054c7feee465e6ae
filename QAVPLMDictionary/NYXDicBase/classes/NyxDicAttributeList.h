#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class NyxDicGenericAttribute;

/// All the attributes of a class, own and inherited: distinct names, in byte order. A list never changes once made, so
/// copies share its storage. It holds no references.
///
/// A list of ordinary size is one run of nine bytes an attribute, and a search reads one or two cache lines of it. A
/// longer list is a short run of its own over the runs that it shares with its super class. Each run is less than half
/// as long as the next, so a deep or wide hierarchy costs neither quadratic memory nor a long search.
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
  struct Entry {
    Attribute* attribute;
    unsigned char fingerprint;  ///< One byte of the hash of its name.
  };
  using Entries = std::vector<Entry>;

  Attribute* const* attributes() const { return _run.get(); }
  unsigned char* fingerprints() const { return reinterpret_cast<unsigned char*>(_run.get() + _size); }
  Attribute* scanRun(std::string_view name, unsigned char fingerprint) const;
  Attribute* bisectRun(std::string_view name) const;
  Entries mergeRunUnder(const Entries& newer) const;
  void storeRun(const Entries& entries);

  // A search reads `_run` and `_size` first, and `_older` only when the run lacks the name: side by side, the two
  // rarely straddle two cache lines of the class that holds the list.
  std::shared_ptr<Attribute*[]> _run;  ///< `_size` attributes, then their fingerprints.
  std::uint32_t _size = 0;
  std::shared_ptr<const NyxDicAttributeList> _older;
};
