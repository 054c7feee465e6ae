#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// A unit of measure.
class QAVIHwoUnit : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIHwoUnit, QAVBaseUnknown, "{5DEA3A3D-DB88-47F4-8A22-9648AE0737E1}");

  virtual const QAVUnicodeString& Symbol() const = 0;
  /// A value in this unit, expressed in the standard unit of its magnitude.
  virtual double ConvertToMKS(double value) const = 0;
};
