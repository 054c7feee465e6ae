#pragma once

#include "platform/knowledge/values/QAVHwoParmManipulator.h"
#include "platform/knowledge/values/QAVIValue.h"

/// A value with a name. `QAVIHwoParmFactory` makes them.
class QAVIHwoParm : public QAVIValue {
  QAV_DECLARE_INTERFACE(QAVIHwoParm, QAVIValue, "{4E5DC328-7C4C-4728-99E6-8A21C77B2A97}");

  virtual const QAVUnicodeString& Name() const = 0;

  /// Gives a text parameter a new value, after which it is set. Fails for any other type.
  virtual HRESULT Valuate(const QAVUnicodeString& text) = 0;
  /// Marks the value as one that nobody has chosen.
  virtual void Unset() = 0;
  virtual unsigned char IsUnset() const = 0;

  /// Fails for anything but a list, and for an item that is empty or a list.
  virtual HRESULT AddItem(const QAVIHwoParm_var& item) = 0;
  /// The name of the type of a list's items; empty when they may have any.
  virtual const QAVUnicodeString& ItemTypeName() const = 0;

  virtual QAVHwoParmManipulator& Manipulator() = 0;
};
