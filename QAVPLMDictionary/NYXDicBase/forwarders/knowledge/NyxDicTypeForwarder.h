#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIType.h"

/// Passes the operations of QAVIType on to an implementation object.
template <class Interface, class Impl>
class NyxDicTypeForwarder : public QAVForwarder<Interface, Impl> {
 public:
  QAVUnicodeString Name() const override { return this->impl().Name(); }
  QAVUnicodeString UserName() const override { return this->impl().UserName(); }
  unsigned char IsaSortOf(const QAVIType_var& type) override { return this->impl().IsaSortOf(type); }
  QAVIType* SuperType() override { return this->impl().SuperType(); }
  HRESULT ScanSubTypes(QAVListValQAVIType_var& types) override { return this->impl().ScanSubTypes(types); }
};
