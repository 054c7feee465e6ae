#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Values by name, added as they are needed. The context of a business rule holds its inputs and outputs so.
class QAVIDynamicAttributes : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIDynamicAttributes, QAVBaseUnknown, "{5DFECAA2-D039-4F48-BF42-7BCE86CEBDD7}");

  /// The attribute has the type of its value. Fails for a name that is taken, and for an empty handle.
  virtual HRESULT AddAttribute(const QAVUnicodeString& name, const QAVIHwoParm_var& value) = 0;
  /// Empty when there is no such attribute.
  virtual QAVIHwoParm_var GetValue(const QAVUnicodeString& name) const = 0;
};
