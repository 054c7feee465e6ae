#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicObjNameIndex.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"

void NyxDicObjNameIndex::add(const NyxDicIdentificator& name, NyxDicObj& element) {
  remove(element);
  _nameOf.insert({&element, name});
  if (Namesakes* namesakes = namesakesOf(name)) {
    namesakes->others.insert(&element);
  } else {
    _byName.insert({&element, name, {}, name.fullHash()});
  }
}

bool NyxDicObjNameIndex::remove(const NyxDicObj& element) {
  const auto* filed = _nameOf.find(&element);
  if (!filed) return false;

  Namesakes& namesakes = *namesakesOf(filed->value);
  if (namesakes.first != &element) {
    namesakes.others.erase(&element);
  } else if (const auto next = namesakes.others.takeFirst()) {
    namesakes.first = *next;
  } else {
    _byName.erase(namesakes);
  }
  return _nameOf.erase(&element);
}

void NyxDicObjNameIndex::removeAll() {
  _byName.clear();
  _nameOf.clear();
}

std::vector<NyxDicObj*> NyxDicObjNameIndex::find(std::string_view name, WEMDicTYPE kind, bool exactKind) const {
  std::vector<NyxDicObj*> found;
  forEach(name, [&](NyxDicObj& element) {
    if (mq::isOfKind(element, kind, exactKind)) found.push_back(&element);
  });
  return found;
}

std::vector<NyxDicObj*> NyxDicObjNameIndex::typeIterator(WEMDicTYPE kind) const {
  std::vector<NyxDicObj*> found;
  for (const auto& filed : _nameOf) {
    if (filed.key->kind() == kind) found.push_back(filed.key);
  }
  return found;
}
