#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIEnumereType.h"

/// Passes the operations of QAVIEnumereType on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumereTypeForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT GetValues(QAVListValQAVUnicodeString& values) const override { return this->impl().GetValues(values); }
  HRESULT GetNLSValues(QAVListValQAVUnicodeString& labels) const override { return this->impl().GetNLSValues(labels); }
  HRESULT SetValues(const QAVListValQAVUnicodeString& values) override { return this->impl().SetValues(values); }
  HRESULT SetNLSValues(const QAVListValQAVUnicodeString& labels) override { return this->impl().SetNLSValues(labels); }
  HRESULT IndexOf(const QAVUnicodeString& value, int& position) const override {
    return this->impl().IndexOf(value, position);
  }
  HRESULT IndexOfNLS(const QAVUnicodeString& label, int& position) const override {
    return this->impl().IndexOfNLS(label, position);
  }
};
