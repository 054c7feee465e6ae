#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Creates objects on behalf of types. A host registers its delegate with `QAVRegisterClass`, under the name that the
/// types give as their instantiation method.
class QAVIDelegateInstanciation : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIDelegateInstanciation, QAVBaseUnknown, "{314C13F7-3FF0-4379-B59F-02EF95C52A21}");

  virtual unsigned char SupportsIncrementalCreation(const QAVUnicodeString& typeName) const = 0;
  virtual unsigned char SupportsFullCreation(const QAVUnicodeString& typeName) const = 0;
  virtual HRESULT Instanciate(const QAVIHwoObject_var& father, const QAVUnicodeString& name,
                              const QAVUnicodeString& typeName, QAVIHwoObject_var& object,
                              const QAVInstanciationContext* context) = 0;
};
