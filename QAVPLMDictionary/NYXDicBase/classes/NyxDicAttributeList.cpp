#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"

#include <algorithm>
#include <ranges>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "platform/system/QAVOmxMemoryManager.h"

namespace {

using Slot = std::uintptr_t;

/// Up to this length a run is a table, copied rather than shared; the place of each attribute in it fits in a byte.
constexpr std::size_t kShortRun = 128;

// Addresses of user memory leave their top 16 bits clear; a slot keeps the hash's top 16 bits there.
static_assert(sizeof(Slot) == 8, "a slot keeps part of a hash in the unused bits of a 64-bit address");
constexpr int kTagShift = 48;
constexpr Slot kAddressBits = (Slot{1} << kTagShift) - 1;

/// A fifth of the slots stay free, so a search rarely goes past the line it lands on.
std::size_t tableSizeFor(std::size_t attributes) { return attributes + attributes / 4 + 1; }

Slot tagOf(std::uint32_t hash) { return Slot{hash >> 16} << kTagShift; }
std::size_t homeOf(std::uint32_t hash, std::size_t slots) { return ((hash & 0xFFFFu) * slots) >> 16; }
NyxDicGenericAttribute* attributeIn(Slot slot) {
  return reinterpret_cast<NyxDicGenericAttribute*>(slot & kAddressBits);
}

}  // namespace

bool NyxDicAttributeList::isTable() const { return _size <= kShortRun; }

std::size_t NyxDicAttributeList::slotCount() const { return isTable() ? tableSizeFor(_size) : _size; }

NyxDicGenericAttribute* NyxDicAttributeList::inOrder(std::size_t at) const {
  return attributeIn(_run[isTable() ? order()[at] : at]);
}

NyxDicGenericAttribute* NyxDicAttributeList::find(std::string_view name) const {
  const std::uint32_t hash = nyxHashText(name);
  for (const NyxDicAttributeList* list = this; list && list->_size; list = list->_older.get()) {
    Attribute* found = list->isTable() ? list->lookUp(name, hash) : list->bisect(name);
    if (found) return found;
  }
  return nullptr;
}

NyxDicGenericAttribute* NyxDicAttributeList::lookUp(std::string_view name, std::uint32_t hash) const {
  const Slot tag = tagOf(hash);
  const std::size_t slots = tableSizeFor(_size);
  for (std::size_t at = homeOf(hash, slots); _run[at]; at = at + 1 == slots ? 0 : at + 1) {
    if ((_run[at] & ~kAddressBits) == tag && attributeIn(_run[at])->name() == name) return attributeIn(_run[at]);
  }
  return nullptr;
}

/// The place in name order of the first attribute from `from` on whose name is not before `name`.
std::size_t NyxDicAttributeList::firstNotBefore(std::string_view name, std::size_t from) const {
  const auto places = std::views::iota(from, std::size_t{_size});
  return *std::ranges::partition_point(places, [&](std::size_t at) { return inOrder(at)->name().view() < name; });
}

NyxDicGenericAttribute* NyxDicAttributeList::bisect(std::string_view name) const {
  const std::size_t at = firstNotBefore(name, 0);
  return at < _size && inOrder(at)->name() == name ? inOrder(at) : nullptr;
}

std::vector<NyxDicGenericAttribute*> NyxDicAttributeList::inNameOrder() const {
  Attributes ordered;
  for (const NyxDicAttributeList* list = this; list; list = list->_older.get()) ordered = list->mergeRunUnder(ordered);
  return ordered;
}

NyxDicAttributeList NyxDicAttributeList::extendedWith(const std::vector<Attribute*>& additions) const {
  if (additions.empty()) return *this;

  Attributes attributes = additions;
  const NyxDicAttributeList* older = this;
  for (; older && older->_size <= std::max(kShortRun, 2 * attributes.size()); older = older->_older.get()) {
    attributes = older->mergeRunUnder(attributes);
  }

  NyxDicAttributeList extended;
  extended.storeRun(attributes);
  if (older) extended._older = std::make_shared<const NyxDicAttributeList>(*older);
  return extended;
}

/// The attributes of this run and the newer ones, in name order; a newer one hides its namesake.
NyxDicAttributeList::Attributes NyxDicAttributeList::mergeRunUnder(const Attributes& newer) const {
  Attributes merged;
  merged.reserve(_size + newer.size());
  std::size_t at = 0;
  const auto keepUpTo = [&](std::size_t end) {
    for (; at < end; ++at) merged.push_back(inOrder(at));
  };
  for (Attribute* attribute : newer) {
    const NyxDicIdentificator& name = attribute->name();
    keepUpTo(firstNotBefore(name.view(), at));
    if (at < _size && inOrder(at)->name() == name) ++at;
    merged.push_back(attribute);
  }
  keepUpTo(_size);
  return merged;
}

void NyxDicAttributeList::storeRun(const Attributes& attributes) {
  _size = static_cast<std::uint32_t>(attributes.size());
  const std::size_t slots = slotCount();
  const std::size_t orderCells = isTable() ? (_size + sizeof(Slot) - 1) / sizeof(Slot) : 0;
  _run = std::allocate_shared<Slot[]>(QAVOmxAllocator<Slot>(), slots + orderCells);
  if (!isTable()) {
    for (std::size_t at = 0; at < _size; ++at) _run[at] = reinterpret_cast<Slot>(attributes[at]);
    return;
  }
  auto* const placeInTable = reinterpret_cast<unsigned char*>(_run.get() + slots);
  for (std::size_t rank = 0; rank < _size; ++rank) {
    const std::uint32_t hash = attributes[rank]->name().fullHash();
    std::size_t at = homeOf(hash, slots);
    while (_run[at]) at = at + 1 == slots ? 0 : at + 1;
    _run[at] = reinterpret_cast<Slot>(attributes[rank]) | tagOf(hash);
    placeInTable[rank] = static_cast<unsigned char>(at);
  }
}
