#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicGenericClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"

/// Passes the operations of WEMIDicClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicClassForwarder : public NyxDicGenericClassForwarder<Interface, Impl> {
 public:
  HRESULT GetCreateInstanceRelationClass(WEMIDicRelationClass_var& found) override {
    return this->impl().GetCreateInstanceRelationClass(found);
  }
  HRESULT GetCreateInstanceClass(WEMIDicClass_var& found) override {
    return this->impl().GetCreateInstanceClass(found);
  }
  HRESULT GetRIDIzozType(unsigned char* isCoreType) override { return this->impl().GetRIDIzozType(isCoreType); }
  HRESULT GetReference(WEMIDicClass** reference) override { return this->impl().GetReference(reference); }
  HRESULT GetOBRDerivable(WEMDicOBRDERIVABLE* derivable) override { return this->impl().GetOBRDerivable(derivable); }
  HRESULT GetInstance(unsigned char* isInstance) override { return this->impl().GetInstance(isInstance); }
  HRESULT IsCBP(unsigned char& isCBP) const override { return this->impl().IsCBP(isCBP); }
  HRESULT HasIdentifierSet(unsigned char* hasSet) override { return this->impl().HasIdentifierSet(hasSet); }
  HRESULT GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var& simples) override {
    return this->impl().GetIdentifierSetAttributes(simples);
  }
  HRESULT GetIdentifierSetAttributes(QAVListPtrIUnknown* simples) override {
    return this->impl().GetIdentifierSetAttributes(simples);
  }
  HRESULT GetIdentifierSet(WEMIDicIdentifierSet** set) const override { return this->impl().GetIdentifierSet(set); }
  HRESULT GetIdentifierSets(QAVListPtrIUnknown* sets) override { return this->impl().GetIdentifierSets(sets); }
  unsigned char IsStructuredConnection() override { return this->impl().IsStructuredConnection(); }
  HRESULT SetInstance(unsigned char isInstance) override { return this->impl().SetInstance(isInstance); }
  HRESULT RemoveElement(const QAVString* name) override { return this->impl().RemoveElement(name); }
  HRESULT SetRIDIzozType(unsigned char isCoreType) override { return this->impl().SetRIDIzozType(isCoreType); }
  HRESULT SetOBRDerivable(WEMDicOBRDERIVABLE derivable) override { return this->impl().SetOBRDerivable(derivable); }
  HRESULT CreateVolatile(const QAVString* name, const QAVDbBinary* uuid, WEMIDicVolatile** created) override {
    return this->impl().CreateVolatile(name, uuid, created);
  }
  HRESULT CreateRelationship(const QAVString* name, const QAVDbBinary* uuid, WEMIDicRelationship** created) override {
    return this->impl().CreateRelationship(name, uuid, created);
  }
  HRESULT SetAbstract(unsigned char isAbstract) override { return this->impl().SetAbstract(isAbstract); }
  HRESULT SetSuperClass(const WEMIDicClass* superClass) override { return this->impl().SetSuperClass(superClass); }
  HRESULT SetReference(const WEMIDicClass* reference) override { return this->impl().SetReference(reference); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    return this->impl().SetCustomerExposition(exposition);
  }
  HRESULT CreateIdentifierSet(const QAVString* name, const QAVDbBinary* uuid, WEMIDicIdentifierSet** created) override {
    return this->impl().CreateIdentifierSet(name, uuid, created);
  }
  HRESULT RemoveIdentifierSet() override { return this->impl().RemoveIdentifierSet(); }
  HRESULT GetMaturityAttributeName(QAVString& name) override { return this->impl().GetMaturityAttributeName(name); }
  HRESULT GetMajorRevisionAttributeName(QAVString& name) override {
    return this->impl().GetMajorRevisionAttributeName(name);
  }
  HRESULT GetSuperClassAsRelation(WEMIDicRelationClass_var& superClass) const override {
    return this->impl().GetSuperClassAsRelation(superClass);
  }
  HRESULT GetSuperClass(WEMIDicClass_var& superClass) override { return this->impl().GetSuperClass(superClass); }
  HRESULT GetSuperClass(WEMIDicClass** superClass) override { return this->impl().GetSuperClass(superClass); }
  HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    return this->impl().GetSubRelationshipByName(name, found);
  }
  HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    return this->impl().GetAllSubRelationships(paths, withInherited);
  }
  HRESULT GetSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char withInherited) override {
    return this->impl().GetSubRelationships(paths, withInherited);
  }
  HRESULT GetSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    return this->impl().GetSubRelationships(paths, withInherited);
  }
  HRESULT GetAbstract(unsigned char* isAbstract) override { return this->impl().GetAbstract(isAbstract); }
  HRESULT IsDisciplineAuhtorized(const QAVString& discipline, unsigned char unused,
                                 unsigned char& authorized) override {
    return this->impl().IsDisciplineAuhtorized(discipline, unused, authorized);
  }
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) override {
    return this->impl().GetServices(services, withInherited);
  }
  HRESULT GetListOfSecuredElement(QAVListPtrIUnknown& elements, unsigned char withInherited) override {
    return this->impl().GetListOfSecuredElement(elements, withInherited);
  }
  HRESULT GetExtensible(unsigned char* extensible) override { return this->impl().GetExtensible(extensible); }
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodType(methodType, procedure);
  }
  HRESULT GetRevisionAttributeName(QAVString& name) override { return this->impl().GetRevisionAttributeName(name); }
  HRESULT GetClassElements(QAVListPtrIUnknown* elements, WEMDicTYPE kind) override {
    return this->impl().GetClassElements(elements, kind);
  }
  HRESULT GetAllElements(QAVListPtrIUnknown* elements) override { return this->impl().GetAllElements(elements); }
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element) override {
    return this->impl().GetElement(name, element);
  }
  HRESULT GetClassElement(const QAVString* name, WEMIDicElement** element) override {
    return this->impl().GetClassElement(name, element);
  }
  unsigned char IsLowObjectCount() override { return this->impl().IsLowObjectCount(); }
  HRESULT GetPublicResourceURI(QAVUnicodeString& uri) const override { return this->impl().GetPublicResourceURI(uri); }
};
