#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicTools/NyxAddressWord.h"
#include "QAVPLMDictionary/NYXDicTools/NyxReadAhead.h"
#include "platform/component/QAVRef.h"

class NyxDicGenericAttribute;
class NyxDicIdentificator;

/// All the attributes of a class, own and inherited: distinct names. A list never changes once made, so copies share
/// its storage. It holds no references to the attributes.
///
/// A list of ordinary size is one run of eight bytes an attribute behind a header of sixteen, in the order of the
/// hashes of their names. Hashes spread evenly, so a name's hash tells where its attribute lies, within a few places: a
/// search reads the entries around that place, each the attribute's address with a fingerprint of its name beside it in
/// one word, and reads the name of an attribute only where the fingerprint matches. A longer list is a short run of its
/// own over the runs that it shares with its super class. Each run is less than half as long as the next, so a deep or
/// wide hierarchy costs neither quadratic memory nor a long search. The list itself is sixteen bytes.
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
  /// The entries that a search of any name reads first: those of the newest run, when it is searched from where the
  /// hash places the name. None for a longer run, which is bisected.
  NyxReadAhead readAhead() const;

  /// This list with more attributes, in any order. Each takes the place of its namesake, if any.
  NyxDicAttributeList extendedWith(std::vector<Addition> additions) const;

 private:
  struct Run;
  class Entry;
  using Entries = std::vector<Entry>;

  template <class Name>
  Attribute* find(const Name& name, std::uint32_t hash) const;

  // A search reads both first, side by side in one line of the class that holds the list, and the header of the run
  // only when the run lacks the name.
  QAVRef<Run> _run;
  std::uint32_t _size = 0;  ///< Of the newest run.
};

/// An attribute of a run: its address in a `NyxAddressWord`, with the top 16 bits of its name's hash above it.
class NyxDicAttributeList::Entry {
 public:
  Entry(Attribute* attribute, std::uint32_t hash)
      : _word(NyxAddressWord::pack(reinterpret_cast<std::uintptr_t>(attribute), fingerprintOf(hash))) {}

  Attribute* attribute() const { return reinterpret_cast<Attribute*>(NyxAddressWord::addressOf(_word)); }
  std::uint16_t fingerprint() const { return NyxAddressWord::highOf(_word); }

  static std::uint16_t fingerprintOf(std::uint32_t hash) { return static_cast<std::uint16_t>(hash >> 16); }

 private:
  std::uint64_t _word;
};

/// One block of the pool: this header, then `size` entries. Counts are not atomic.
struct NyxDicAttributeList::Run {
  std::uint32_t references = 1;
  std::uint32_t size = 0;
  QAVRef<Run> older;  ///< The runs shared with the super class, or null.

  static QAVRef<Run> make(const Entries& entries, QAVRef<Run> older);
  /// The bytes of a block of `count` entries.
  static std::size_t bytesFor(std::uint32_t count) { return sizeof(Run) + sizeof(Entry) * count; }

  void AddRef() { ++references; }
  void Release();

  const Entry* entries() const { return reinterpret_cast<const Entry*>(this + 1); }
  Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }

  /// `count` is this run's size, as the list that holds the run knows it.
  template <class Name>
  Attribute* find(const Name& name, std::uint32_t hash, std::uint32_t count) const;
  /// The entries of this run and the newer ones, in the order of a run; a newer one hides its namesake.
  Entries mergedUnder(const Entries& newer) const;
};
