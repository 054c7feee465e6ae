#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicRange.h"

/// Passes the operations of WEMIDicRange on to an implementation object.
template <class Interface, class Impl>
class NyxDicRangeForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetRangeClauseList(QAVListPtrIUnknown& clauses) const override {
    return this->impl().GetRangeClauseList(clauses);
  }
};
