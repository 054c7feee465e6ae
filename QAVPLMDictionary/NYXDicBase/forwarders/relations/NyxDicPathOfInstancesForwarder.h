#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstances.h"

/// Passes the operations of WEMIDicPathOfInstances on to an implementation object.
template <class Interface, class Impl>
class NyxDicPathOfInstancesForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMinDepth(int& depth) const override { NYX_FORWARD(GetMinDepth(depth)); }
  HRESULT GetMaxDepth(int& depth) const override { NYX_FORWARD(GetMaxDepth(depth)); }
  HRESULT IsEndingWithAMovable(unsigned char& isMovable) const override {
    NYX_FORWARD(IsEndingWithAMovable(isMovable));
  }
  unsigned char IsEndingWithAMovable() const override { NYX_FORWARD_VALUE(IsEndingWithAMovable()); }
  HRESULT GetAllInstancesPath(WEMIDicAllInstancesPath** constraint) const override {
    NYX_FORWARD(GetAllInstancesPath(constraint));
  }
  HRESULT GetBeginWithPath(WEMIDicBeginWithPath** constraint) const override {
    NYX_FORWARD(GetBeginWithPath(constraint));
  }
  HRESULT GetInstancePathList(QAVListPtrIUnknown* constraints) const override {
    NYX_FORWARD(GetInstancePathList(constraints));
  }
};
