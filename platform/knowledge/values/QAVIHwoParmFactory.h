#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

class QAVTime;

/// Makes parameters that belong to no document.
class QAVIHwoParmFactory : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIHwoParmFactory, QAVBaseUnknown, "{7ECC7BEE-9C99-48B9-95F1-74B5E36DD5EB}");

  virtual QAVIHwoParm_var CreateString(const QAVUnicodeString& name, const QAVUnicodeString& value) const = 0;
  virtual QAVIHwoParm_var CreateInteger(const QAVUnicodeString& name, int value) const = 0;
  virtual QAVIHwoParm_var CreateReal(const QAVUnicodeString& name, double value) const = 0;
  virtual QAVIHwoParm_var CreateBoolean(const QAVUnicodeString& name, unsigned char value) const = 0;
  virtual QAVIHwoParm_var CreateDate(const QAVUnicodeString& name, const QAVTime& value) const = 0;
  virtual QAVIHwoParm_var CreateList(const QAVUnicodeString& name, const QAVUnicodeString& itemTypeName) const = 0;
  /// Empty unless the type answers `QAVIEnumere` and has a value at that position, counted from 1.
  virtual QAVIHwoParm_var CreateEnumere(const QAVUnicodeString& name, const QAVIType_var& type, int position) const = 0;

  /// The unit of what has no dimension.
  virtual QAVIHwoUnit_var GetNoUnit() const = 0;
};
