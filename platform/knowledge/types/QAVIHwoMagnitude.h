#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Answered by a type of real values that have a unit: a length, a mass.
class QAVIHwoMagnitude : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIHwoMagnitude, QAVBaseUnknown, "{18720E09-A3D1-4497-81ED-3FB6633F4029}");

  /// Says in which unit the host's models write bare numbers: the standard one until then. Fails for a unit of another
  /// magnitude.
  virtual HRESULT SetModelUnit(const QAVIHwoUnit_var& unit) = 0;
  /// Such a number in the standard unit.
  virtual double ConvertToMKS(double value) const = 0;
};
