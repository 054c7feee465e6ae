#pragma once

#include <span>
#include <string_view>

#include "platform/component/QAVHandle.h"
#include "platform/text/QAVUnicodeString.h"

/// One attribute, with its entities replaced. The views are not NUL-terminated, and last only as long as the callback.
struct QAVSAXAttribute {
  std::string_view qualifiedName;
  std::string_view value;
};

/// The attributes of the element being started, in document order. Positions count from 0.
class QAVISAXAttributes : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXAttributes, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B001}");

  /// All of them, without a copy.
  virtual std::span<const QAVSAXAttribute> all() const = 0;

  /// Null when the element has no such attribute.
  const QAVSAXAttribute* find(std::string_view qualifiedName) const;
  /// Empty when the element has no such attribute.
  std::string_view valueOf(std::string_view qualifiedName) const;

  /// A copy, which is empty for an attribute that does not exist.
  QAVUnicodeString GetValue(std::string_view qualifiedName) const { return QAVUnicodeString(valueOf(qualifiedName)); }
};

using QAVISAXAttributes_var = QAVHandle<QAVISAXAttributes>;
