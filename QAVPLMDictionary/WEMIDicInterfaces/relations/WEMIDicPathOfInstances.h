#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// The constraints on the chain of instances that a path leads through.
class WEMIDicPathOfInstances : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicPathOfInstances, WEMIDicElement, "{CFD2B40F-66D7-0000-020A-E83044000000}");

  /// The least number of instances.
  virtual HRESULT GetMinDepth(int& depth) const = 0;
  /// The greatest number of instances.
  virtual HRESULT GetMaxDepth(int& depth) const = 0;
  /// Whether the chain ends with an instance that can be moved.
  virtual HRESULT IsEndingWithAMovable(unsigned char& isMovable) const = 0;
  /// The same, as a result.
  virtual unsigned char IsEndingWithAMovable() const = 0;
  /// The constraint on every instance.
  virtual HRESULT GetAllInstancesPath(WEMIDicAllInstancesPath** constraint) const = 0;
  /// The constraint on how the chain begins.
  virtual HRESULT GetBeginWithPath(WEMIDicBeginWithPath** constraint) const = 0;
  /// The constraints on single positions.
  virtual HRESULT GetInstancePathList(QAVListPtrIUnknown* constraints) const = 0;
};

inline constexpr const IID& IID_WEMIDicPathOfInstances = WEMIDicPathOfInstances::interfaceId;
