#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Makes objects that are stored nowhere, for rules to be run on.
class QAVIHwoExpressionFactory : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIHwoExpressionFactory, QAVBaseUnknown, "{98D604AC-41DE-4786-8EF2-B5A4E9C46ABE}");

  /// Each value becomes the attribute of its name. Empty without a type.
  virtual QAVIHwoObject_var CreateVolatileObject(const QAVUnicodeString& name, const QAVIType_var& type,
                                                 const QAVListValQAVIHwoParm_var& values) const = 0;
};
