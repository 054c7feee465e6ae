#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Runs the business rules that the host has put into `QAVKnowledgeHost::rules`.
class QAVIBRExecutionServices : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIBRExecutionServices, QAVBaseUnknown, "{3493AFF5-4E37-4969-A911-91985112C093}");

  /// A context without any input or output.
  virtual QAVIDynamicAttributes_var CreateContext() const = 0;
  /// The rule's result; `E_FAIL` when the host has no such rule, `E_INVALIDARG` for an empty handle.
  virtual HRESULT Run(const QAVUnicodeString& ruleId, const QAVIHwoObject_var& subject,
                      const QAVIDynamicAttributes_var& context) const = 0;
};
