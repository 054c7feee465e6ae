#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstances.h"

/// Passes the operations of WEMIDicPathOfInstances on to an implementation object.
template <class Interface, class Impl>
class NyxDicPathOfInstancesForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMinDepth(int& depth) const override { return this->impl().GetMinDepth(depth); }
  HRESULT GetMaxDepth(int& depth) const override { return this->impl().GetMaxDepth(depth); }
  HRESULT IsEndingWithAMovable(unsigned char& isMovable) const override {
    return this->impl().IsEndingWithAMovable(isMovable);
  }
  unsigned char IsEndingWithAMovable() const override { return this->impl().IsEndingWithAMovable(); }
  HRESULT GetAllInstancesPath(WEMIDicAllInstancesPath** constraint) const override {
    return this->impl().GetAllInstancesPath(constraint);
  }
  HRESULT GetBeginWithPath(WEMIDicBeginWithPath** constraint) const override {
    return this->impl().GetBeginWithPath(constraint);
  }
  HRESULT GetInstancePathList(QAVListPtrIUnknown* constraints) const override {
    return this->impl().GetInstancePathList(constraints);
  }
};
