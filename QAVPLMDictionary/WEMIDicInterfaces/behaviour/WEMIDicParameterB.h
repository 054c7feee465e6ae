#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// A parameter of a routine.
class WEMIDicParameterB : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicParameterB, QAVBaseUnknown, "{FD34790E-05AC-4814-9F80-F6EC226A71EB}");

  /// Whether the parameter holds several values.
  virtual HRESULT isMultivaluated(unsigned char& multiValuated) = 0;
  /// True for the directions "in" and "inout".
  virtual HRESULT isInput(unsigned char& input) = 0;
  /// True for the directions "out" and "inout".
  virtual HRESULT isOutput(unsigned char& output) = 0;
  /// The least number of values; 1 unless the parameter holds several.
  virtual HRESULT getLowerBound(int& bound) = 0;
  /// The greatest number of values; 1 unless the parameter holds several.
  virtual HRESULT getUpperBound(int& bound) = 0;
  /// The name of the parameter's type.
  virtual HRESULT getDataType(QAVString& type) = 0;
  /// The parameter's name.
  virtual HRESULT getName(QAVString& name) = 0;
};

inline constexpr const IID& IID_WEMIDicParameterB = WEMIDicParameterB::interfaceId;
