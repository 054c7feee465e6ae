#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicMask.h"

/// Passes the operations of WEMIDicMask on to an implementation object.
template <class Interface, class Impl>
class NyxDicMaskForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetOperation(QAVUnicodeString* operation) override { return this->impl().GetOperation(operation); }
  HRESULT GetTarget(WEMIDicClass** target) override { return this->impl().GetTarget(target); }
  HRESULT GetTarget(WEMIDicElement** target) override { return this->impl().GetTarget(target); }
  HRESULT SetTarget(const WEMIDicGenericClass* target) override { return this->impl().SetTarget(target); }
  HRESULT CreateUsingAttributeMask(const QAVUnicodeString* name, const QAVDbBinary* uuid,
                                   WEMIDicUsingAttributeMask** created) override {
    return this->impl().CreateUsingAttributeMask(name, uuid, created);
  }
  HRESULT GetElements(QAVListPtrIUnknown* entries, int volatiles) const override {
    return this->impl().GetElements(entries, volatiles);
  }
  HRESULT SetOperation(const QAVUnicodeString* operation) override { return this->impl().SetOperation(operation); }
  HRESULT CreateAnonymousAttributeMask(WEMIDicElement* target, WEMIDicAttributeMask** created) override {
    return this->impl().CreateAnonymousAttributeMask(target, created);
  }
  HRESULT CreateAnonymousUsingAttributeMask(WEMIDicAttributeMask* attributeMask,
                                            QAVAnonymousUsingAttributeMaskDefinition& definition) override {
    return this->impl().CreateAnonymousUsingAttributeMask(attributeMask, definition);
  }
  void dump() const override { this->impl().dump(); }
};
