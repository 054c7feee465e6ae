#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminChildren.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicAdminChildList::add(const NyxDicAdminObj& owner, NyxDicAdminObj& child) {
  if (owner.isNull()) return E_FAIL;
  _children.push_back(QAVRef<NyxDicAdminObj>::retain(&child));
  return owner.getDictionary()->declareAdminObject(&child);
}

HRESULT NyxDicAdminChildList::FlushAll() {
  HRESULT rc = E_FAIL;
  for (QAVRef<NyxDicAdminObj>& child : std::exchange(_children, {})) {
    rc = child->isNull() ? S_OK : child->getDictionary()->undeclareAdminObject(child.get());
    const unsigned remaining = child.detach()->Release();
    NYX_TRACE(3, "Release() = " << remaining);
  }
  return rc;
}

void NyxDicAdminChildList::writeXML(NyxDicTagWriter& writer) const {
  writer.beginChildren();
  for (const auto& child : _children) child->writeXML(writer);
}
