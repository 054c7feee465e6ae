#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"

/// Passes the operations of WEMIDicComment on to an implementation object.
template <class Interface, class Impl>
class NyxDicCommentForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetFreeText(QAVUnicodeString* text) override { return this->impl().GetFreeText(text); }
  HRESULT SetFreeText(const QAVUnicodeString* text) override { return this->impl().SetFreeText(text); }
};
