#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A function that a package declares, with the code that implements it.
class WEMIDicFunction : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicFunction, WEMIDicElement, "{FA662FA6-C6C0-4D17-9CD1-7E09E04FFA1A}");

  /// The function's implementation.
  virtual HRESULT GetImplementation(WEMIDicImplementation_var& implementation) const = 0;
  /// The function's name.
  virtual HRESULT getName(QAVString& name) = 0;
  /// The function's implementations.
  virtual HRESULT getImplementations(QAVListPtrIUnknown& implementations) = 0;
  /// Not supported: an error line and E_FAIL.
  virtual HRESULT getParameters(QAVListPtrIUnknown& parameters) = 0;
  /// Not supported: an error line and E_FAIL.
  virtual HRESULT getInputParameters(QAVListPtrIUnknown& parameters) = 0;
  /// Not supported: an error line and E_FAIL.
  virtual HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) = 0;
};

inline constexpr const IID& IID_WEMIDicFunction = WEMIDicFunction::interfaceId;
