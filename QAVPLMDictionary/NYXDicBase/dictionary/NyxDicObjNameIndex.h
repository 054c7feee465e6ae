#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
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

  bool contains(std::string_view name) const { return _byName.contains(name); }

  /// Calls `visit` with each element of that name, in order of insertion, for one hash of the text and no allocation.
  /// `visit` must not change the index.
  template <class Visit>
  void forEach(std::string_view name, Visit visit) const {
    const auto* entry = _byName.find(name);
    if (!entry) return;
    visit(*entry->value.first);
    for (NyxDicObj* element : entry->value.others) visit(*element);
  }

  /// The elements of that name that pass `mq::isOfKind`, in order of insertion.
  std::vector<NyxDicObj*> find(std::string_view name, WEMDicTYPE kind = WEMDicUNDEF, bool exactKind = true) const;
  /// The elements of exactly that kind under all names, in order of insertion.
  std::vector<NyxDicObj*> typeIterator(WEMDicTYPE kind) const;

 private:
  /// Nearly every name has one element, which is then kept without an allocation.
  struct Namesakes {
    NyxDicObj* first = nullptr;
    NyxOrderedSet<NyxDicObj*> others;
  };

  NyxOrderedMap<NyxDicIdentificator, Namesakes> _byName;
  NyxOrderedMap<NyxDicObj*, NyxDicIdentificator> _nameOf;
};
