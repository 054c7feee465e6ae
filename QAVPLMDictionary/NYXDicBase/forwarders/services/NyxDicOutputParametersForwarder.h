#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicOutputParameters.h"

/// Passes the operations of WEMIDicOutputParameters on to an implementation object.
template <class Interface, class Impl>
class NyxDicOutputParametersForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                WEMIDicSimpleParameter** created) override {
    return this->impl().CreateSimpleParameter(name, uuid, created);
  }
  HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicRelationshipParameter** created) override {
    return this->impl().CreateRelationshipParameter(name, uuid, created);
  }
  HRESULT GetParameters(QAVListPtrIUnknown* parameters) override { return this->impl().GetParameters(parameters); }
};
