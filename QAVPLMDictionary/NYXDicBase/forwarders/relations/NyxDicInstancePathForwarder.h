#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/relations/NyxDicPathOfInstancesConstraintForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicInstancePath.h"

/// Passes the operations of WEMIDicInstancePath on to an implementation object.
template <class Interface, class Impl>
class NyxDicInstancePathForwarder : public NyxDicPathOfInstancesConstraintForwarder<Interface, Impl> {
 public:
  HRESULT GetPositionInPath(int& position) const override { return this->impl().GetPositionInPath(position); }
};
