#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVIAttributesDescription.h"

/// Passes the operations of QAVIAttributesDescription on to an implementation object.
template <class Interface, class Impl>
class NyxDicAttributesDescriptionForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT List(QAVListValQAVAttributeInfos* attributes, unsigned char withInheritance) override {
    return this->impl().List(attributes, withInheritance);
  }
  HRESULT FindByName(const QAVUnicodeString& name, QAVAttributeInfos*& found) override {
    return this->impl().FindByName(name, found);
  }
  HRESULT FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found) override {
    return this->impl().FindByNLSName(label, found);
  }
};
