#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// A type as formulas see it.
class QAVIHwoType : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIHwoType, QAVBaseUnknown, "{CD82AD06-2604-4618-96DA-756DBB427DD7}");

  virtual QAVUnicodeString Name() const = 0;
  virtual QAVUnicodeString UserName() const = 0;
  virtual QAVIHwoType_var GetValueType() const = 0;
  /// The standard unit of its values.
  virtual QAVIHwoUnit_var MKS() const = 0;
  /// Whether both types have one name.
  virtual unsigned char Isa(const QAVIHwoType_var& type) const = 0;
  virtual unsigned char IsaKindOf(const QAVIHwoType_var& type) = 0;
  /// False for a name that the type dictionary does not know.
  virtual unsigned char IsaKindOf(const QAVUnicodeString& typeName) = 0;
  virtual unsigned char IsaReal() const = 0;
};
