#pragma once

#include "platform/knowledge/rules/QAVIDynamicAttributes.h"

/// An object of a knowledge type, with the values of its attributes.
class QAVIHwoObject : public QAVIDynamicAttributes {
  QAV_DECLARE_INTERFACE(QAVIHwoObject, QAVIDynamicAttributes, "{E3443B29-054D-4F0E-AE6A-1B1A88B66567}");

  virtual const QAVUnicodeString& Name() const = 0;
  virtual const QAVIType_var& Type() const = 0;
};
