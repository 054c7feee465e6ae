#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// A value of a knowledge type. Asked for in a form that it does not have, it gives the empty text, 0 or false.
class QAVIValue : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIValue, QAVBaseUnknown, "{0DD57ACB-A2EB-41D8-A54B-3065E4FD9C2B}");

  virtual const QAVIType_var& Type() const = 0;

  /// An enumerated value is its name as a text and its position as a number. A date is its seconds since the epoch.
  virtual QAVUnicodeString AsString() const = 0;
  virtual int AsInteger() const = 0;
  virtual double AsReal() const = 0;
  virtual unsigned char AsBoolean() const = 0;
  /// Empty for anything but a list.
  virtual const QAVListValQAVIHwoParm_var& Items() const = 0;
};
