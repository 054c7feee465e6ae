#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"

#include <algorithm>
#include <cstring>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "platform/system/QAVOmxMemoryManager.h"

namespace {

/// Up to this length a run is copied rather than shared, and scanned rather than bisected.
constexpr std::size_t kShortRun = 128;

unsigned char fingerprintOf(std::uint32_t hash) { return static_cast<unsigned char>(hash >> 24); }

bool isNamedBefore(const NyxDicGenericAttribute* attribute, std::string_view name) {
  return attribute->name().view() < name;
}

}  // namespace

NyxDicGenericAttribute* NyxDicAttributeList::find(std::string_view name) const {
  const unsigned char fingerprint = fingerprintOf(nyxHashText(name));
  for (const NyxDicAttributeList* list = this; list; list = list->_older.get()) {
    Attribute* found = list->_size <= kShortRun ? list->scanRun(name, fingerprint) : list->bisectRun(name);
    if (found) return found;
  }
  return nullptr;
}

NyxDicGenericAttribute* NyxDicAttributeList::scanRun(std::string_view name, unsigned char fingerprint) const {
  const unsigned char* const first = fingerprints();
  for (std::size_t at = 0; at < _size; ++at) {
    const auto* match = static_cast<const unsigned char*>(std::memchr(first + at, fingerprint, _size - at));
    if (!match) break;
    at = static_cast<std::size_t>(match - first);
    if (attributes()[at]->name() == name) return attributes()[at];
  }
  return nullptr;
}

NyxDicGenericAttribute* NyxDicAttributeList::bisectRun(std::string_view name) const {
  const auto* const end = attributes() + _size;
  const auto* const found = std::lower_bound(attributes(), end, name, isNamedBefore);
  return found != end && (*found)->name() == name ? *found : nullptr;
}

std::vector<NyxDicGenericAttribute*> NyxDicAttributeList::inNameOrder() const {
  if (!_older) return {attributes(), attributes() + _size};

  Entries entries;
  for (const NyxDicAttributeList* list = this; list; list = list->_older.get()) entries = list->mergeRunUnder(entries);
  std::vector<Attribute*> ordered;
  ordered.reserve(entries.size());
  for (const Entry& entry : entries) ordered.push_back(entry.attribute);
  return ordered;
}

NyxDicAttributeList NyxDicAttributeList::extendedWith(const std::vector<Attribute*>& additions) const {
  if (additions.empty()) return *this;

  Entries entries;
  entries.reserve(additions.size());
  for (Attribute* attribute : additions) entries.push_back({attribute, fingerprintOf(attribute->name().fullHash())});

  const NyxDicAttributeList* older = this;
  for (; older && older->_size <= std::max(kShortRun, 2 * entries.size()); older = older->_older.get()) {
    entries = older->mergeRunUnder(entries);
  }

  NyxDicAttributeList extended;
  extended.storeRun(entries);
  if (older) extended._older = std::make_shared<const NyxDicAttributeList>(*older);
  return extended;
}

/// The entries of this run and the newer ones, in name order; a newer one hides its namesake.
NyxDicAttributeList::Entries NyxDicAttributeList::mergeRunUnder(const Entries& newer) const {
  Entries merged;
  merged.reserve(_size + newer.size());
  std::size_t at = 0;
  const auto keepUpTo = [&](std::size_t end) {
    for (; at < end; ++at) merged.push_back({attributes()[at], fingerprints()[at]});
  };
  for (const Entry& entry : newer) {
    const NyxDicIdentificator& name = entry.attribute->name();
    const auto* place = std::lower_bound(attributes() + at, attributes() + _size, name.view(), isNamedBefore);
    keepUpTo(static_cast<std::size_t>(place - attributes()));
    if (at < _size && attributes()[at]->name() == name) ++at;
    merged.push_back(entry);
  }
  keepUpTo(_size);
  return merged;
}

void NyxDicAttributeList::storeRun(const Entries& entries) {
  _size = static_cast<std::uint32_t>(entries.size());
  const std::size_t fingerprintCells = (_size + sizeof(Attribute*) - 1) / sizeof(Attribute*);
  _run = std::allocate_shared<Attribute*[]>(QAVOmxAllocator<Attribute*>(), _size + fingerprintCells);
  for (std::uint32_t at = 0; at < _size; ++at) {
    _run[at] = entries[at].attribute;
    fingerprints()[at] = entries[at].fingerprint;
  }
}
