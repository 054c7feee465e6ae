#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"

/// Links to elements of any package that have distinct names, in order of insertion. An element that is removed from
/// the dictionary is no longer listed, and need not tell anyone.
///
/// An entry keeps the name that its element had when it was inserted.
template <class Element>
class NyxDicLinkList {
 public:
  /// The elements as they are now: a copy, since whoever walks them may well load or remove a package.
  std::vector<Element*> elements() const {
    std::vector<Element*> listed;
    listed.reserve(_links.size());
    for (const auto& entry : _links) {
      if (entry.value) listed.push_back(entry.value.get());
    }
    return listed;
  }

  /// The names that the elements have now.
  QAVListValQAVUnicodeString names() const {
    QAVListValQAVUnicodeString names;
    for (const Element* element : elements()) names.Append(element->getName().asQUS());
    return names;
  }

  /// Null when there is none.
  Element* first() const {
    for (const auto& entry : _links) {
      if (entry.value) return entry.value.get();
    }
    return nullptr;
  }

  bool empty() const { return !first(); }
  /// Takes linear time.
  std::size_t size() const { return elements().size(); }

  /// The element of that name, or null.
  template <class Text>
  Element* find(const Text& name) const {
    const auto* entry = _links.find(name);
    return entry ? entry->value.get() : nullptr;
  }

  /// Appends the element; false, and nothing changes, when its name is listed.
  bool insert(Element& element) {
    const NyxDicIdentificator name = element.getName();
    if (find(name)) return false;
    _links.erase(name);
    return _links.insert({name, &element});
  }

  /// Inserts the element as `NyxHashList::AppendInLoadOrder` appends it.
  bool insertInLoadOrder(Element& element) {
    if (!element.isPlacedByLoadOrder()) return insert(element);
    const NyxDicIdentificator name = element.getName();
    if (find(name)) return false;
    _links.erase(name);
    // A link that a removal emptied is passed over: nobody sees where it lies.
    const auto goesAfter = [&element](const auto& entry) {
      return !entry.value || element.goesAheadOf(entry.value.get());
    };
    return _links.insertAhead({name, &element}, goesAfter);
  }

  /// Takes out that very element; false when it is not listed.
  bool erase(const Element& element) {
    if (find(element.getName()) == &element) return _links.erase(element.getName());
    for (const auto& renamed : _links) {
      if (renamed.value.get() == &element) return _links.erase(renamed.key);
    }
    return false;
  }

  /// Whether an element that was listed has been removed since.
  bool hasLost() const {
    for (const auto& entry : _links) {
      if (!entry.value) return true;
    }
    return false;
  }

  void clear() { _links.clear(); }

  /// Puts the element that `find` gives for each removed one in its place, and keeps the place of those that it gives
  /// none for. True when none is left.
  template <class Find>
  bool bindLost(const Find& find) {
    std::vector<std::pair<NyxDicIdentificator, const Element*>> lost;
    for (const auto& entry : _links) {
      if (entry.value.isLost()) lost.emplace_back(entry.key, entry.value.target());
    }
    bool isComplete = true;
    for (const auto& [name, removed] : lost) {
      Element* found = find(*removed);
      if (found) _links.find(name)->value = found;
      isComplete = isComplete && found;
    }
    return isComplete;
  }

  /// Lists the elements that `find` gives for the names, in their order, as a first binding of those names would have.
  /// True when each name gave one.
  template <class Names, class Find>
  bool bindInOrder(const Names& names, const Find& find) {
    std::vector<Element*> found;
    bool isComplete = true;
    for (const auto& name : names) {
      Element* element = find(name);
      isComplete = isComplete && element;
      if (element && std::find(found.begin(), found.end(), element) == found.end()) found.push_back(element);
    }
    if (!hasLost() && found == elements()) return isComplete;
    clear();
    for (Element* element : found) insert(*element);
    return isComplete;
  }

 private:
  NyxOrderedMap<NyxDicIdentificator, NyxDicLink<Element>> _links;
};
