#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// A routine of a behaviour file, with its parameters and implementations.
class WEMIDicSubRoutine : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicSubRoutine, QAVBaseUnknown, "{9D6F171A-B3E2-4AE6-B57B-0C22A38DA78F}");

  /// The implementations.
  virtual HRESULT getImplementations(QAVListPtrIUnknown& implementations) = 0;
  /// All parameters, in order.
  virtual HRESULT getParameters(QAVListPtrIUnknown& parameters) = 0;
  /// The routine's name.
  virtual HRESULT getName(QAVString& name) = 0;
  /// The parameters that the routine reads.
  virtual HRESULT getInputParameters(QAVListPtrIUnknown& parameters) = 0;
  /// The parameters that the routine fills.
  virtual HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) = 0;
};

inline constexpr const IID& IID_WEMIDicSubRoutine = WEMIDicSubRoutine::interfaceId;
