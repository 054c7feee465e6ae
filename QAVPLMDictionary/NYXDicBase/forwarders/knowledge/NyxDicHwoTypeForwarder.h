#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIHwoType.h"

/// Passes the operations of QAVIHwoType on to an implementation object.
template <class Interface, class Impl>
class NyxDicHwoTypeForwarder : public QAVForwarder<Interface, Impl> {
 public:
  QAVUnicodeString Name() const override { return this->impl().Name(); }
  QAVUnicodeString UserName() const override { return this->impl().UserName(); }
  QAVIHwoType_var GetValueType() const override { return this->impl().GetValueType(); }
  QAVIHwoUnit_var MKS() const override { return this->impl().MKS(); }
  unsigned char Isa(const QAVIHwoType_var& type) const override { return this->impl().Isa(type); }
  unsigned char IsaKindOf(const QAVIHwoType_var& type) override { return this->impl().IsaKindOf(type); }
  unsigned char IsaKindOf(const QAVUnicodeString& typeName) override { return this->impl().IsaKindOf(typeName); }
  unsigned char IsaReal() const override { return this->impl().IsaReal(); }
};
