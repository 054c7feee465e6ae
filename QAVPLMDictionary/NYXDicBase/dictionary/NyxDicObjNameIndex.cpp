#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicObjNameIndex.h"

#include <algorithm>
#include <cstring>

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"

void NyxDicObjNameIndex::add(const NyxDicIdentificator& name, NyxDicObj& element) {
  remove(element);
  _kindsFiled.set(static_cast<std::size_t>(element.kind()));
  // The copy that the filing keeps shares the text that the bucket borrows.
  _filings.insert({&element, name, ++_filingCount});
  Namesakes* namesakes = namesakesOf(name);
  if (!namesakes) return _byName.insert({element, name});

  namesakes->setHasOthers(true);
  if (auto* others = _othersOf.find(name)) {
    others->value.insert(&element);
    return;
  }
  NyxOrderedSet<NyxDicObj*> others;
  others.insert(&element);
  _othersOf.insert({name, std::move(others)});
}

bool NyxDicObjNameIndex::remove(const NyxDicObj& element) {
  if (!_kindsFiled.test(static_cast<std::size_t>(element.kind()))) return false;
  const NyxDicFilings::Filing* filed = _filings.find(element);
  if (!filed) return false;

  Namesakes& namesakes = *namesakesOf(filed->name);
  if (!namesakes.hasOthers()) {
    _byName.erase(namesakes);
  } else {
    auto& others = _othersOf.find(filed->name)->value;
    if (&namesakes.first() == &element) {
      NyxDicObj* const next = *others.takeFirst();
      // The bucket borrows the name that its first element is filed under.
      namesakes.setFirst(*next, _filings.find(*next)->name);
    } else {
      others.erase(&element);
    }
    if (others.empty()) {
      namesakes.setHasOthers(false);
      _othersOf.erase(filed->name);
    }
  }
  return _filings.erase(element);
}

const NyxOrderedSet<NyxDicObj*>& NyxDicObjNameIndex::othersOf(std::string_view name) const {
  return _othersOf.find(name)->value;
}

void NyxDicObjNameIndex::removeAll() {
  _byName.clear();
  _othersOf.clear();
  _filings.clear();
  _kindsFiled.reset();
}

std::vector<NyxDicObj*> NyxDicObjNameIndex::find(std::string_view name, WEMDicTYPE kind, bool exactKind) const {
  std::vector<NyxDicObj*> found;
  forEach(name, [&](NyxDicObj& element) {
    if (mq::isOfKind(element, kind, exactKind)) found.push_back(&element);
  });
  return found;
}

std::vector<NyxDicObj*> NyxDicObjNameIndex::typeIterator(WEMDicTYPE kind) const {
  std::vector<const NyxDicFilings::Filing*> filed;
  _filings.forEach([&](const NyxDicFilings::Filing& filing) {
    if (filing.element->kind() == kind) filed.push_back(&filing);
  });
  std::ranges::sort(filed, {}, &NyxDicFilings::Filing::order);
  std::vector<NyxDicObj*> found;
  found.reserve(filed.size());
  for (const NyxDicFilings::Filing* filing : filed) found.push_back(filing->element);
  return found;
}

// The buckets

void NyxDicObjNameIndex::Namesakes::setFirst(NyxDicObj& first, const NyxDicIdentificator& name) {
  _firstWord = reinterpret_cast<std::uintptr_t>(&first) | (_firstWord & kHasOthers);
  _hash = name.fullHash();
  _readAhead = {};
  const std::string_view text = name.view();
  std::memset(_text, 0, sizeof _text);
  if (text.size() <= kLongestInPlace) {
    _length = static_cast<std::uint8_t>(text.size());
    std::memcpy(_text, text.data(), text.size());
  } else {
    _length = kBorrowed;
    const std::uintptr_t address = NyxDicIdentificator::Borrowed(name).address();
    std::memcpy(_text, &address, sizeof address);
  }
}

NyxDicIdentificator::Borrowed NyxDicObjNameIndex::Namesakes::borrowed() const {
  std::uintptr_t address = 0;
  std::memcpy(&address, _text, sizeof address);
  return NyxDicIdentificator::Borrowed::at(address);
}
