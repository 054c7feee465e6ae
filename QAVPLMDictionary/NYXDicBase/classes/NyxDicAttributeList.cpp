#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"

#include <algorithm>
#include <cstring>
#include <new>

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

std::size_t blockSize(std::uint32_t count) { return sizeof(NyxDicAttributeList::Attribute*) * count + count; }

}  // namespace

NyxDicGenericAttribute* NyxDicAttributeList::find(std::string_view name) const {
  if (!_run) return nullptr;
  const unsigned char fingerprint = fingerprintOf(nyxHashText(name));
  if (Attribute* found = _run->find(name, fingerprint, _size)) return found;
  for (const Run* run = _run->older.get(); run; run = run->older.get()) {
    if (Attribute* found = run->find(name, fingerprint, run->size)) return found;
  }
  return nullptr;
}

std::vector<NyxDicGenericAttribute*> NyxDicAttributeList::inNameOrder() const {
  if (!_run) return {};
  if (!_run->older) return {_run->attributes(), _run->attributes() + _size};

  Entries entries;
  for (const Run* run = _run.get(); run; run = run->older.get()) entries = run->mergedUnder(entries);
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

  Run* older = _run.get();
  for (; older && older->size <= std::max(kShortRun, 2 * entries.size()); older = older->older.get()) {
    entries = older->mergedUnder(entries);
  }

  NyxDicAttributeList extended;
  extended._run = Run::make(entries, QAVRef<Run>::retain(older));
  extended._size = static_cast<std::uint32_t>(entries.size());
  return extended;
}

// The runs

QAVRef<NyxDicAttributeList::Run> NyxDicAttributeList::Run::make(const Entries& entries, QAVRef<Run> older) {
  const auto count = static_cast<std::uint32_t>(entries.size());
  auto* run = new (QAVOmxMemoryManager::Alloc(sizeof(Run) + blockSize(count))) Run{1, count, std::move(older)};
  for (std::uint32_t at = 0; at < count; ++at) {
    run->attributes()[at] = entries[at].attribute;
    run->fingerprints()[at] = entries[at].fingerprint;
  }
  return QAVRef<Run>::adopt(run);
}

void NyxDicAttributeList::Run::Release() {
  if (--references > 0) return;
  const std::size_t bytes = sizeof(Run) + blockSize(size);
  this->~Run();
  QAVOmxMemoryManager::Free(this, bytes);
}

NyxDicGenericAttribute* NyxDicAttributeList::Run::find(std::string_view name, unsigned char fingerprint,
                                                       std::uint32_t count) const {
  Attribute* const* const first = attributes();
  if (count > kShortRun) {
    const auto* const found = std::lower_bound(first, first + count, name, isNamedBefore);
    return found != first + count && (*found)->name() == name ? *found : nullptr;
  }

  // `count` comes from the list rather than from this header, which the scan would not read otherwise.
  const auto* const prints = reinterpret_cast<const unsigned char*>(first + count);
  for (std::size_t at = 0; at < count; ++at) {
    const auto* match = static_cast<const unsigned char*>(std::memchr(prints + at, fingerprint, count - at));
    if (!match) break;
    at = static_cast<std::size_t>(match - prints);
    if (first[at]->name() == name) return first[at];
  }
  return nullptr;
}

NyxDicAttributeList::Entries NyxDicAttributeList::Run::mergedUnder(const Entries& newer) const {
  Entries merged;
  merged.reserve(size + newer.size());
  std::size_t at = 0;
  const auto keepUpTo = [&](std::size_t end) {
    for (; at < end; ++at) merged.push_back({attributes()[at], fingerprints()[at]});
  };
  for (const Entry& entry : newer) {
    const NyxDicIdentificator& name = entry.attribute->name();
    const auto* place = std::lower_bound(attributes() + at, attributes() + size, name.view(), isNamedBefore);
    keepUpTo(static_cast<std::size_t>(place - attributes()));
    if (at < size && attributes()[at]->name() == name) ++at;
    merged.push_back(entry);
  }
  keepUpTo(size);
  return merged;
}
