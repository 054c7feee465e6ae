#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"

/// Passes the operations of WEMIDicEnumerator on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumeratorForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT SetValue(int value) override { return this->impl().SetValue(value); }
  HRESULT GetValue(int* value) override { return this->impl().GetValue(value); }
};
