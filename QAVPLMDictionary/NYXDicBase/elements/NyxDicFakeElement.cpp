#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicFakeElement.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"
#include "platform/system/QAVMsgCatalog.h"

HRESULT NyxDicFakeElement::GetPackage(WEMIDicPackage** package) const {
  return isOwnedByPackage() ? mq::bind_Interface(getOwnedBy(), package) : E_FAIL;
}

HRESULT NyxDicFakeElement::GetNLSValue(QAVUnicodeString& label) const {
  if (!isOwnedByPackage()) return E_FAIL;
  label = QAVMsgCatalog::BuildMessage(get_PackageName(), GetNLSTag());
  return S_OK;
}

HRESULT NyxDicFakeElement::GetNLSTag(QAVUnicodeString& tag) const {
  const NyxDicObj* owner = getOwnedBy();
  if (owner) {
    tag = owner->GetNLSTag();
    if (!tag.empty()) tag += '.';
    tag += getName().view();
  } else {
    NYX_WARNING("_OwnedBy is NULL for " << *this);
  }
  CheckNLSTag(tag);
  return owner ? S_OK : E_FAIL;
}

QAVUnicodeString NyxDicFakeElement::GetNLSTag() const {
  QAVUnicodeString tag;
  GetNLSTag(tag);
  return tag;
}

HRESULT NyxDicFakeElement::GetURL(QAVDbBinary& url) const { return buildURL(get_PackageName(), getUuid(), url); }

HRESULT NyxDicFakeElement::writeXML(NyxDicTagWriter&) const {
  NYX_ERROR(*this << "BuildXMLFile is faked ");
  return S_OK;
}

bool NyxDicFakeElement::isOwnedByPackage() const {
  const NyxDicObj* owner = getOwnedBy();
  return owner && owner->kind() == WEMDicPACKAGE;
}
