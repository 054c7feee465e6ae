#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicPrimitive.h"

/// Passes the operations of WEMIDicPrimitive on to an implementation object.
template <class Interface, class Impl>
class NyxDicPrimitiveForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  WEMDicPRIMITIVEType Primitive() override { return this->impl().Primitive(); }
  WEMDicPRIMITIVEType PrimitiveType() override { return this->impl().PrimitiveType(); }
};
