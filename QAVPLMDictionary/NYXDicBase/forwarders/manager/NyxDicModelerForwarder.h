#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicModeler.h"

/// Passes the operations of WEMIDicModeler on to an implementation object.
template <class Interface, class Impl>
class NyxDicModelerForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT GetRootPackageName(QAVUnicodeString& name) const override { return this->impl().GetRootPackageName(name); }
};
