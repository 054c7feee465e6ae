#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicUniqueKey.h"

/// Passes the operations of WEMIDicUniqueKey on to an implementation object.
template <class Interface, class Impl>
class NyxDicUniqueKeyForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetUKAttributes(QAVListValWEMIDicSimple_var& simples) const override {
    return this->impl().GetUKAttributes(simples);
  }
  unsigned char IsIncludingComposer() const override { return this->impl().IsIncludingComposer(); }
};
