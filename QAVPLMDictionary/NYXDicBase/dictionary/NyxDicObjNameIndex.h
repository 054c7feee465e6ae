#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHashBuckets.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"

class NyxDicObj;

/// Elements under a name that several of them, of any kinds, may share. It holds no references.
///
/// An element is filed under one name, which the index remembers: it is found again for removal whatever it is called
/// by then.
class NyxDicObjNameIndex {
 public:
  /// Files the element last among those of that name, and takes it from where it was filed before.
  void add(const NyxDicIdentificator& name, NyxDicObj& element);
  /// False when the element is not filed.
  bool remove(const NyxDicObj& element);
  void removeAll();

  bool contains(std::string_view name) const { return namesakesOf(name) != nullptr; }

  /// Calls `visit` with each element of that name, in order of insertion, for one hash of the text and no allocation.
  /// `visit` must not change the index.
  template <class Visit>
  void forEach(std::string_view name, Visit visit) const {
    const Namesakes* namesakes = namesakesOf(name);
    if (!namesakes) return;
    visit(*namesakes->first);
    for (NyxDicObj* element : namesakes->others) visit(*element);
  }

  /// The elements of that name that pass `mq::isOfKind`, in order of insertion.
  std::vector<NyxDicObj*> find(std::string_view name, WEMDicTYPE kind = WEMDicUNDEF, bool exactKind = true) const;
  /// The elements of exactly that kind under all names, in order of insertion.
  std::vector<NyxDicObj*> typeIterator(WEMDicTYPE kind) const;

 private:
  /// The bucket of a name. Nearly every name has one element, which is then kept without an allocation; a search
  /// reads the bucket, compares the hash and then the name, and goes from there to the element.
  struct Namesakes {
    NyxDicObj* first = nullptr;  ///< Null in an empty bucket.
    NyxDicIdentificator name;
    NyxOrderedSet<NyxDicObj*> others;
    std::uint32_t hash = 0;

    bool isEmpty() const { return first == nullptr; }
  };

  const Namesakes* namesakesOf(std::string_view name, std::uint32_t hash) const {
    return _byName.find(hash, [name](const Namesakes& namesakes) { return namesakes.name == name; });
  }
  const Namesakes* namesakesOf(std::string_view name) const { return namesakesOf(name, nyxHashText(name)); }
  Namesakes* namesakesOf(const NyxDicIdentificator& name) {
    return const_cast<Namesakes*>(std::as_const(*this).namesakesOf(name.view(), name.fullHash()));
  }

  NyxHashBuckets<Namesakes> _byName;
  NyxOrderedMap<NyxDicObj*, NyxDicIdentificator> _nameOf;
};
