#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicMask.h"

/// Passes the operations of WEMIDicMask on to an implementation object.
template <class Interface, class Impl>
class NyxDicMaskForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetOperation(QAVUnicodeString* operation) override { NYX_FORWARD(GetOperation(operation)); }
  HRESULT GetTarget(WEMIDicClass** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT GetTarget(WEMIDicElement** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT SetTarget(const WEMIDicGenericClass* target) override { NYX_FORWARD(SetTarget(target)); }
  HRESULT CreateUsingAttributeMask(const QAVUnicodeString* name, const QAVDbBinary* uuid,
                                   WEMIDicUsingAttributeMask** created) override {
    NYX_FORWARD(CreateUsingAttributeMask(name, uuid, created));
  }
  HRESULT GetElements(QAVListPtrIUnknown* entries, int volatiles) const override {
    NYX_FORWARD(GetElements(entries, volatiles));
  }
  HRESULT SetOperation(const QAVUnicodeString* operation) override { NYX_FORWARD(SetOperation(operation)); }
  HRESULT CreateAnonymousAttributeMask(WEMIDicElement* target, WEMIDicAttributeMask** created) override {
    NYX_FORWARD(CreateAnonymousAttributeMask(target, created));
  }
  HRESULT CreateAnonymousUsingAttributeMask(WEMIDicAttributeMask* attributeMask,
                                            QAVAnonymousUsingAttributeMaskDefinition& definition) override {
    NYX_FORWARD(CreateAnonymousUsingAttributeMask(attributeMask, definition));
  }
  void dump() const override { NYX_FORWARD_VOID(dump()); }
};
