#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Answered by a type that can create objects.
class QAVIInstanciation : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIInstanciation, QAVBaseUnknown, "{D7237623-6120-408E-9CD8-D6CE86B343AF}");

  /// `context` may be null. An empty `typeName` stands for the type's own.
  virtual HRESULT InstanciateObject(const QAVIHwoObject_var& father, const QAVUnicodeString& name,
                                    QAVIHwoObject_var& object, const QAVInstanciationContext* context,
                                    const QAVUnicodeString& typeName) = 0;
  /// Tells the type of an object that somebody else has created.
  virtual HRESULT AdviseInstanciated(const QAVIHwoObject_var& object) = 0;
};
