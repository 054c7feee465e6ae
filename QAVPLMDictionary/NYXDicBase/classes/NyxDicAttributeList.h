#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/component/QAVRef.h"

class NyxDicGenericAttribute;
class NyxDicIdentificator;

/// All the attributes of a class, own and inherited: distinct names. A list never changes once made, so copies share
/// its storage. It holds no references to the attributes.
///
/// A list of ordinary size is one run of nine bytes an attribute behind a header of sixteen, in the order of the hashes
/// of their names. Hashes spread evenly, so a name's hash tells where its attribute lies, within a few places: a search
/// asks for that pointer while it reads the fingerprints around the same place, rather than one after the other. A
/// longer list is a short run of its own over the runs that it shares with its super class. Each run is less than half
/// as long as the next, so a deep or wide hierarchy costs neither quadratic memory nor a long search. The list itself
/// is sixteen bytes.
class NyxDicAttributeList {
 public:
  using Attribute = NyxDicGenericAttribute;
  /// An attribute to add, with the `fullHash` of its name.
  struct Addition {
    Attribute* attribute;
    std::uint32_t hash;
  };

  bool empty() const { return _size == 0; }
  /// The attribute of that name, or null.
  Attribute* find(std::string_view name) const;
  /// The same for a name whose hash is at hand: the name itself is read only for an attribute that shares its
  /// fingerprint.
  Attribute* find(const NyxDicIdentificator& name, std::uint32_t hash) const;
  std::vector<Attribute*> inNameOrder() const;

  /// This list with more attributes, in any order. Each takes the place of its namesake, if any.
  NyxDicAttributeList extendedWith(std::vector<Addition> additions) const;

 private:
  struct Run;
  struct Entry {
    Attribute* attribute;
    unsigned char fingerprint;  ///< One byte of the hash of its name.
  };
  using Entries = std::vector<Entry>;

  template <class Name>
  Attribute* find(const Name& name, std::uint32_t hash) const;

  // A search reads both first, side by side in one line of the class that holds the list, and the header of the run
  // only when the run lacks the name.
  QAVRef<Run> _run;
  std::uint32_t _size = 0;  ///< Of the newest run.
};

/// One block of the pool: this header, `size` attributes, then a fingerprint of each, the top byte of its name's hash.
/// Counts are not atomic.
struct NyxDicAttributeList::Run {
  std::uint32_t references = 1;
  std::uint32_t size = 0;
  QAVRef<Run> older;  ///< The runs shared with the super class, or null.

  static QAVRef<Run> make(const Entries& entries, QAVRef<Run> older);

  void AddRef() { ++references; }
  void Release();

  Attribute* const* attributes() const { return reinterpret_cast<Attribute* const*>(this + 1); }
  Attribute** attributes() { return reinterpret_cast<Attribute**>(this + 1); }
  const unsigned char* fingerprints() const { return reinterpret_cast<const unsigned char*>(attributes() + size); }
  unsigned char* fingerprints() { return reinterpret_cast<unsigned char*>(attributes() + size); }

  /// `count` is this run's size, as the list that holds the run knows it.
  template <class Name>
  Attribute* find(const Name& name, std::uint32_t hash, std::uint32_t count) const;
  /// The entries of this run and the newer ones, in the order of a run; a newer one hides its namesake.
  Entries mergedUnder(const Entries& newer) const;
};
