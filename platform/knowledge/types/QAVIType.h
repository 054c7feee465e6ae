#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// A type that rules and formulas can reason about. Types form a tree.
class QAVIType : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIType, QAVBaseUnknown, "{EF32C8CA-9E9A-4BA0-A497-3C6F1B88A2EF}");

  virtual QAVUnicodeString Name() const = 0;
  /// The name as users read it.
  virtual QAVUnicodeString UserName() const = 0;
  /// Whether `type` is this type or above it. True for an empty handle.
  virtual unsigned char IsaSortOf(const QAVIType_var& type) = 0;
  /// With one reference for the caller. Null at the top, and while the type is still working its super out.
  virtual QAVIType* SuperType() = 0;
  /// Appends the types directly below this one, as far as it knows them.
  virtual HRESULT ScanSubTypes(QAVListValQAVIType_var& types) = 0;
};

/// `SuperType` as a handle.
inline QAVIType_var QAVSuperTypeOf(QAVIType& type) { return QAVIType_var::adopt(type.SuperType()); }
