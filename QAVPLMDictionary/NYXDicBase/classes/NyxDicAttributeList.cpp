#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"

#include <algorithm>
#include <new>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "platform/system/QAVOmxMemoryManager.h"

namespace {

/// Up to this length a run is copied rather than shared, and searched from where the hash places the name rather than
/// bisected.
constexpr std::size_t kShortRun = 128;

unsigned char fingerprintOf(std::uint32_t hash) { return static_cast<unsigned char>(hash >> 24); }

/// Where the attribute of a name of that hash should lie in a run of `count`.
std::size_t expectedPlace(std::uint32_t hash, std::uint32_t count) {
  return static_cast<std::size_t>((std::uint64_t{hash} * count) >> 32);
}

/// The order of a run: by the hash of the name, then by the name, so that namesakes meet.
bool isPlacedBefore(const NyxDicIdentificator& name, std::uint32_t otherHash, std::string_view otherName) {
  return name.fullHash() != otherHash ? name.fullHash() < otherHash : name.view() < otherName;
}

bool precedes(const NyxDicGenericAttribute* attribute, const NyxDicGenericAttribute* other) {
  return isPlacedBefore(attribute->name(), other->name().fullHash(), other->name().view());
}

std::string_view textOf(std::string_view name) { return name; }
std::string_view textOf(const NyxDicIdentificator& name) { return name.view(); }

std::size_t blockSize(std::uint32_t count) { return sizeof(NyxDicAttributeList::Attribute*) * count + count; }

}  // namespace

NyxDicGenericAttribute* NyxDicAttributeList::find(std::string_view name) const {
  return _run ? find(name, nyxHashText(name)) : nullptr;
}

NyxDicGenericAttribute* NyxDicAttributeList::find(const NyxDicIdentificator& name, std::uint32_t hash) const {
  return find<NyxDicIdentificator>(name, hash);
}

template <class Name>
NyxDicGenericAttribute* NyxDicAttributeList::find(const Name& name, std::uint32_t hash) const {
  if (!_run) return nullptr;
  if (Attribute* found = _run->find(name, hash, _size)) return found;
  for (const Run* run = _run->older.get(); run; run = run->older.get()) {
    if (Attribute* found = run->find(name, hash, run->size)) return found;
  }
  return nullptr;
}

std::vector<NyxDicGenericAttribute*> NyxDicAttributeList::inNameOrder() const {
  std::vector<Attribute*> ordered;
  if (_run && !_run->older) {
    ordered.assign(_run->attributes(), _run->attributes() + _size);
  } else {
    Entries entries;
    for (const Run* run = _run.get(); run; run = run->older.get()) entries = run->mergedUnder(entries);
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.attribute);
  }
  std::ranges::sort(ordered, {}, [](const Attribute* attribute) { return attribute->name().view(); });
  return ordered;
}

NyxDicAttributeList NyxDicAttributeList::extendedWith(std::vector<Addition> additions) const {
  if (additions.empty()) return *this;

  // In the order of a run, by the hashes at hand: a name is read only where two hashes are equal.
  std::ranges::sort(additions, [](const Addition& addition, const Addition& other) {
    if (addition.hash != other.hash) return addition.hash < other.hash;
    return addition.attribute->name().view() < other.attribute->name().view();
  });
  Entries entries;
  entries.reserve(additions.size());
  for (const auto& [attribute, hash] : additions) entries.push_back({attribute, fingerprintOf(hash)});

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

template <class Name>
NyxDicGenericAttribute* NyxDicAttributeList::Run::find(const Name& name, std::uint32_t hash,
                                                       std::uint32_t count) const {
  Attribute* const* const first = attributes();
  if (count > kShortRun) {
    const auto* const found = std::partition_point(first, first + count, [&](const Attribute* attribute) {
      return isPlacedBefore(attribute->name(), hash, textOf(name));
    });
    return found != first + count && (*found)->name() == name ? *found : nullptr;
  }

  // `count` comes from the list rather than from this header, so that the pointer where the name should lie is asked
  // for before the fingerprints arrive.
  std::size_t at = expectedPlace(hash, count);
  __builtin_prefetch(first + at);
  const auto* const prints = reinterpret_cast<const unsigned char*>(first + count);
  const unsigned char print = fingerprintOf(hash);
  while (at > 0 && prints[at - 1] >= print) --at;
  while (at < count && prints[at] < print) ++at;
  for (; at < count && prints[at] == print; ++at) {
    if (first[at]->name() == name) return first[at];
  }
  return nullptr;
}

NyxDicAttributeList::Entries NyxDicAttributeList::Run::mergedUnder(const Entries& newer) const {
  Entries merged;
  merged.reserve(size + newer.size());
  const unsigned char* const prints = fingerprints();
  std::size_t at = 0;
  const auto keepUpTo = [&](std::size_t end) {
    for (; at < end; ++at) merged.push_back({attributes()[at], prints[at]});
  };
  for (const Entry& entry : newer) {
    // The fingerprints are the top bytes of the hashes that order the run, so they place the entry among all but the
    // few that share its fingerprint, and only those need their attribute and its name read.
    const auto [sharing, after] = std::equal_range(prints + at, prints + size, entry.fingerprint);
    const std::size_t end = after - prints;
    keepUpTo(std::lower_bound(attributes() + (sharing - prints), attributes() + end, entry.attribute, precedes) -
             attributes());
    if (at < end && attributes()[at]->name() == entry.attribute->name()) ++at;
    merged.push_back(entry);
  }
  keepUpTo(size);
  return merged;
}
