#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicReturnParameter.h"

/// Passes the operations of WEMIDicReturnParameter on to an implementation object.
template <class Interface, class Impl>
class NyxDicReturnParameterForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                WEMIDicSimpleParameter** created) override {
    return this->impl().CreateSimpleParameter(name, uuid, created);
  }
  HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicRelationshipParameter** created) override {
    return this->impl().CreateRelationshipParameter(name, uuid, created);
  }
  HRESULT GetParameter(WEMIDicElement** parameter) override { return this->impl().GetParameter(parameter); }
};
