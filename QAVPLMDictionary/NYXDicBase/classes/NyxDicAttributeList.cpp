#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"

#include <algorithm>
#include <new>
#include <span>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "platform/system/QAVOmxMemoryManager.h"

namespace {

/// Up to this length a run is copied rather than shared, and searched from where the hash places the name rather than
/// bisected.
constexpr std::size_t kShortRun = 128;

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

}  // namespace

NyxDicGenericAttribute* NyxDicAttributeList::find(std::string_view name) const {
  return _run ? find(name, nyxHashText(name)) : nullptr;
}

NyxDicGenericAttribute* NyxDicAttributeList::find(const NyxDicIdentificator& name, std::uint32_t hash) const {
  return find<NyxDicIdentificator>(name, hash);
}

template <class Name>
NyxDicGenericAttribute* NyxDicAttributeList::find(const Name& name, std::uint32_t hash) const {
  // The newest run's size is the list's, and an older one's is in its own header.
  std::uint32_t count = _size;
  for (const Run* run = _run.get(); run; run = run->older.get()) {
    if (Attribute* found = run->find(name, hash, count)) return found;
    if (run->older) count = run->older->size;
  }
  return nullptr;
}

NyxReadAhead NyxDicAttributeList::readAhead() const {
  if (!_run || _size > kShortRun) return {};
  return {_run->entries(), sizeof(Entry) * _size};
}

std::vector<NyxDicGenericAttribute*> NyxDicAttributeList::inNameOrder() const {
  std::vector<Attribute*> ordered;
  if (_run && !_run->older) {
    ordered.reserve(_size);
    for (const Entry& entry : std::span(_run->entries(), _size)) ordered.push_back(entry.attribute());
  } else {
    Entries entries;
    for (const Run* run = _run.get(); run; run = run->older.get()) entries = run->mergedUnder(entries);
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.attribute());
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
  for (const auto& [attribute, hash] : additions) entries.emplace_back(attribute, hash);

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
  auto* run = new (QAVOmxMemoryManager::Alloc(bytesFor(count))) Run{1, count, std::move(older)};
  std::ranges::copy(entries, run->entries());
  return QAVRef<Run>::adopt(run);
}

void NyxDicAttributeList::Run::Release() {
  if (--references > 0) return;
  const std::size_t bytes = bytesFor(size);
  this->~Run();
  QAVOmxMemoryManager::Free(this, bytes);
}

// Inlined into the walk of the runs, so that a search sets up one frame.
template <class Name>
[[gnu::always_inline]] inline NyxDicGenericAttribute* NyxDicAttributeList::Run::find(const Name& name,
                                                                                     std::uint32_t hash,
                                                                                     std::uint32_t count) const {
  const Entry* const first = entries();
  if (count > kShortRun) {
    const auto* const found = std::partition_point(first, first + count, [&](const Entry& entry) {
      return isPlacedBefore(entry.attribute()->name(), hash, textOf(name));
    });
    return found != first + count && found->attribute()->name() == name ? found->attribute() : nullptr;
  }

  // `count` comes from the list rather than from this header, so that the first read is the line of the entry.
  std::size_t at = expectedPlace(hash, count);
  const std::uint16_t print = Entry::fingerprintOf(hash);
  while (at > 0 && first[at - 1].fingerprint() >= print) --at;
  while (at < count && first[at].fingerprint() < print) ++at;
  for (; at < count && first[at].fingerprint() == print; ++at) {
    if (first[at].attribute()->name() == name) return first[at].attribute();
  }
  return nullptr;
}

NyxDicAttributeList::Entries NyxDicAttributeList::Run::mergedUnder(const Entries& newer) const {
  Entries merged;
  merged.reserve(size + newer.size());
  const Entry* const own = entries();
  std::size_t at = 0;
  const auto sharesPrint = [&](const Entry& entry) {
    return at < size && own[at].fingerprint() == entry.fingerprint();
  };
  // A merge of two runs in one order. The fingerprints are the top bits of the hashes that order a run, so they place
  // an entry among all but the few that share its fingerprint, and only those need their attribute and its name read.
  for (const Entry& entry : newer) {
    while (at < size && own[at].fingerprint() < entry.fingerprint()) merged.push_back(own[at++]);
    while (sharesPrint(entry) && precedes(own[at].attribute(), entry.attribute())) merged.push_back(own[at++]);
    if (sharesPrint(entry) && own[at].attribute()->name() == entry.attribute()->name()) ++at;
    merged.push_back(entry);
  }
  merged.insert(merged.end(), own + at, own + size);
  return merged;
}
