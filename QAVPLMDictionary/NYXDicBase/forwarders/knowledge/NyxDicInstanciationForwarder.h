#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIInstanciation.h"

/// Passes the operations of QAVIInstanciation on to an implementation object.
template <class Interface, class Impl>
class NyxDicInstanciationForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT InstanciateObject(const QAVIHwoObject_var& father, const QAVUnicodeString& name, QAVIHwoObject_var& object,
                            const QAVInstanciationContext* context, const QAVUnicodeString& typeName) override {
    return this->impl().InstanciateObject(father, name, object, context, typeName);
  }
  HRESULT AdviseInstanciated(const QAVIHwoObject_var& object) override {
    return this->impl().AdviseInstanciated(object);
  }
};
