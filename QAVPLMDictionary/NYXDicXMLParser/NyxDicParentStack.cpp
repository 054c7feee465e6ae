#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicParentStack.h"

#include <span>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

QAVUnicodeString bracketed(const QAVListValQAVUnicodeString& items) {
  return items.empty() ? "[]" : "['" + concatNameList(items, "','") + "']";
}

}  // namespace

bool NyxDicParentStack::pop() {
  if (isAtRoot()) return false;
  _entries.pop_back();
  return true;
}

QAVListValQAVUnicodeString NyxDicParentStack::getParentStackTagList() const {
  QAVListValQAVUnicodeString tags;
  for (const Entry& entry : std::span(_entries).subspan(1)) tags.Append(NyxDictionary::getTagForType(entry.kind));
  return tags;
}

QAVListValQAVUnicodeString NyxDicParentStack::getParentStackNameList() const {
  QAVListValQAVUnicodeString names;
  for (const Entry& entry : std::span(_entries).subspan(1)) {
    const QAVUnicodeString name = entry.element ? entry.element->getName().asQUS() : "NULL";
    names.Append(name.empty() ? "?" : name);
  }
  return names;
}

QAVUnicodeString NyxDicParentStack::getParentStackTags() const { return bracketed(getParentStackTagList()); }

QAVUnicodeString NyxDicParentStack::getParentStackNames() const { return bracketed(getParentStackNameList()); }

QAVUnicodeString NyxDicParentStack::path() const {
  QAVListValQAVUnicodeString steps = getParentStackTagList();
  const QAVListValQAVUnicodeString names = getParentStackNameList();
  for (int i = 1; i <= steps.Size(); ++i) steps[i] += " '" + names[i] + "'";
  return concatNameList(steps, ", ");
}

void NyxDicParentStack::PrintStack(std::string_view prefix) const {
  NYX_TRACE(0, prefix << " size=" << _entries.size() << ", tags=" << getParentStackTags()
                      << ", names=" << getParentStackNames());
}
