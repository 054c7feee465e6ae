#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"

/// Passes the operations of WEMIDicEnumerator on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumeratorForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT SetValue(int value) override { NYX_FORWARD(SetValue(value)); }
  HRESULT GetValue(int* value) override { NYX_FORWARD(GetValue(value)); }
};
