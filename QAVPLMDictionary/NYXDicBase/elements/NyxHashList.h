#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

/// Elements with distinct names, in order of insertion: what owners keep their children in. It holds no references,
/// an empty one allocates nothing, and it may be changed while it is walked.
///
/// An entry keeps the name that its element had when it was appended.
class NyxHashList {
  using Entries = NyxOrderedMap<NyxDicIdentificator, NyxDicObj*>;

 public:
  /// Yields the elements as `Element*`, passing over those of another class.
  template <class Element>
  class Walk {
   public:
    explicit Walk(const Entries& entries) : _walk(entries.begin()) { settle(); }

    Element* operator*() const { return _current; }
    /// The name that the list files the element under, and its hash (see `NyxOrderedSet::Walk::hash`), from the list
    /// itself: reading them does not touch the element or its name.
    const NyxDicIdentificator& name() const { return _walk.current().key; }
    std::uint32_t hash() const { return _walk.hash(); }
    /// Where the element lies in the list (see `NyxOrderedSet::Walk::place`).
    std::uint32_t place() const { return _walk.place(); }
    Walk& operator++() {
      ++_walk;
      settle();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !_current; }

   private:
    void settle() {
      for (_current = nullptr; _walk != std::default_sentinel; ++_walk) {
        _current = nyx_element_cast<Element>(_walk.current().value);
        if (_current) return;
      }
    }

    Entries::Walk _walk;
    Element* _current = nullptr;
  };

  template <class Element>
  struct Range {
    const Entries& entries;

    Walk<Element> begin() const { return Walk<Element>(entries); }
    std::default_sentinel_t end() const { return {}; }
  };

  Walk<NyxDicObj> begin() const { return Walk<NyxDicObj>(_entries); }
  std::default_sentinel_t end() const { return {}; }

  /// The elements of one class: `for (NyxDicProperty* property : list.as<NyxDicProperty>())`.
  template <class Element>
  Range<Element> as() const {
    return {_entries};
  }

  /// The elements as they are now.
  QAVOmxIter<NyxDicObj> Iterator() const;

  bool empty() const { return _entries.empty(); }
  int Size() const { return static_cast<int>(_entries.size()); }

  /// The element at a position counted from 1; null outside the list.
  NyxDicObj* operator[](int position) const;

  /// The position of that very element, in linear time; 0 when absent, -1 for null.
  int Locate(const NyxDicObj* element) const;

  /// Whether that very element is listed.
  bool contains(const NyxDicObj& element) const { return findEntry(element) != nullptr; }

  /// The element of that name, or null. Any kind of text will do, and none is copied.
  NyxDicObj* Search(const std::same_as<NyxDicIdentificator> auto& name) const { return lookUp(name); }
  NyxDicObj* Search(std::string_view name) const { return lookUp(name); }
  NyxDicObj* Search(const QAVString* name) const { return name ? lookUp(name->view()) : nullptr; }
  NyxDicObj* Search(const NyxDicObj* namesake) const { return namesake ? lookUp(namesake->getName()) : nullptr; }

  /// `E_FAIL`, and `element` is untouched, when the name is absent.
  HRESULT Search(const NyxDicIdentificator& name, NyxDicObj** element) const;

  /// The element of that name when it is an `Element`, else null.
  template <class Element, class Text>
  Element* find(const Text& name) const {
    return nyx_element_cast<Element>(Search(name));
  }

  /// `E_FAIL`, with error lines, for a null element and for a name that is present.
  HRESULT Append(NyxDicObj* element);

  /// Appends an element whose name the caller has just found absent, without searching for it again.
  void appendAbsent(NyxDicObj& element) { _entries.appendAbsent({element.getName(), &element}); }

  /// Appends the element, or puts it ahead of the elements of packages loaded after its own when its package was loaded
  /// again (`NyxDicObj::isPlacedByLoadOrder`): for a list of an element that gathers elements of other packages.
  HRESULT AppendInLoadOrder(NyxDicObj* element);

  /// Appends each element of the other list, going on after a failure.
  HRESULT Append(const NyxHashList& other);

  /// Remove the element of that name; `S_FALSE` with a warning when there is none.
  HRESULT Remove(const NyxDicIdentificator& name);
  HRESULT Remove(const QAVString* name);
  HRESULT Remove(const NyxDicObj* namesake);

  /// Removes that very element, silently; false when it is not listed.
  bool erase(const NyxDicObj& element);
  /// The same, for an element that a walk met at `place` (`Walk::place`), without a search while it lies there. An
  /// empty place means that it has left the list; a place that holds another element, that the list has moved its
  /// entries since, and only then is the element searched for.
  bool erase(const NyxDicObj& element, std::uint32_t place);

  HRESULT RemoveAll();

  /// Files a listed element under another name, at the same position. False when another element has that name.
  bool rekey(const NyxDicObj& element, const NyxDicIdentificator& name);

 private:
  template <class Text>
  NyxDicObj* lookUp(const Text& name) const {
    const auto* entry = _entries.find(name);
    return entry ? entry->value : nullptr;
  }

  const NyxKeyed<NyxDicIdentificator, NyxDicObj*>* findEntry(const NyxDicObj& element) const;
  HRESULT reportDuplicate(const NyxDicObj& element) const;

  Entries _entries;
};
