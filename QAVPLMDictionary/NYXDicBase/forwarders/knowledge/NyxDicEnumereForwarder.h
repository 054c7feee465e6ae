#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIEnumere.h"

/// Passes the operations of QAVIEnumere on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumereForwarder : public QAVForwarder<Interface, Impl> {
 public:
  const QAVListValQAVUnicodeString& Values(QAVListValQAVUnicodeString* labels) const override {
    return this->impl().Values(labels);
  }
  int Find(const QAVUnicodeString& value) const override { return this->impl().Find(value); }
};
