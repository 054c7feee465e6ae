#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicGenericClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"

/// Passes the operations of WEMIDicClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicClassForwarder : public NyxDicGenericClassForwarder<Interface, Impl> {
 public:
  HRESULT GetCreateInstanceRelationClass(WEMIDicRelationClass_var& found) override {
    NYX_FORWARD(GetCreateInstanceRelationClass(found));
  }
  HRESULT GetCreateInstanceClass(WEMIDicClass_var& found) override { NYX_FORWARD(GetCreateInstanceClass(found)); }
  HRESULT GetRIDIzozType(unsigned char* isCoreType) override { NYX_FORWARD(GetRIDIzozType(isCoreType)); }
  HRESULT GetReference(WEMIDicClass** reference) override { NYX_FORWARD(GetReference(reference)); }
  HRESULT GetOBRDerivable(WEMDicOBRDERIVABLE* derivable) override { NYX_FORWARD(GetOBRDerivable(derivable)); }
  HRESULT GetInstance(unsigned char* isInstance) override { NYX_FORWARD(GetInstance(isInstance)); }
  HRESULT IsCBP(unsigned char& isCBP) const override { NYX_FORWARD(IsCBP(isCBP)); }
  HRESULT HasIdentifierSet(unsigned char* hasSet) override { NYX_FORWARD(HasIdentifierSet(hasSet)); }
  HRESULT GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var& simples) override {
    NYX_FORWARD(GetIdentifierSetAttributes(simples));
  }
  HRESULT GetIdentifierSetAttributes(QAVListPtrIUnknown* simples) override {
    NYX_FORWARD(GetIdentifierSetAttributes(simples));
  }
  HRESULT GetIdentifierSet(WEMIDicIdentifierSet** set) const override { NYX_FORWARD(GetIdentifierSet(set)); }
  HRESULT GetIdentifierSets(QAVListPtrIUnknown* sets) override { NYX_FORWARD(GetIdentifierSets(sets)); }
  unsigned char IsStructuredConnection() override { NYX_FORWARD_VALUE(IsStructuredConnection()); }
  HRESULT SetInstance(unsigned char isInstance) override { NYX_FORWARD(SetInstance(isInstance)); }
  HRESULT RemoveElement(const QAVString* name) override { NYX_FORWARD(RemoveElement(name)); }
  HRESULT SetRIDIzozType(unsigned char isCoreType) override { NYX_FORWARD(SetRIDIzozType(isCoreType)); }
  HRESULT SetOBRDerivable(WEMDicOBRDERIVABLE derivable) override { NYX_FORWARD(SetOBRDerivable(derivable)); }
  HRESULT CreateVolatile(const QAVString* name, const QAVDbBinary* uuid, WEMIDicVolatile** created) override {
    NYX_FORWARD(CreateVolatile(name, uuid, created));
  }
  HRESULT CreateRelationship(const QAVString* name, const QAVDbBinary* uuid, WEMIDicRelationship** created) override {
    NYX_FORWARD(CreateRelationship(name, uuid, created));
  }
  HRESULT SetAbstract(unsigned char isAbstract) override { NYX_FORWARD(SetAbstract(isAbstract)); }
  HRESULT SetSuperClass(const WEMIDicClass* superClass) override { NYX_FORWARD(SetSuperClass(superClass)); }
  HRESULT SetReference(const WEMIDicClass* reference) override { NYX_FORWARD(SetReference(reference)); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    NYX_FORWARD(SetCustomerExposition(exposition));
  }
  HRESULT CreateIdentifierSet(const QAVString* name, const QAVDbBinary* uuid, WEMIDicIdentifierSet** created) override {
    NYX_FORWARD(CreateIdentifierSet(name, uuid, created));
  }
  HRESULT RemoveIdentifierSet() override { NYX_FORWARD(RemoveIdentifierSet()); }
  HRESULT GetMaturityAttributeName(QAVString& name) override { NYX_FORWARD(GetMaturityAttributeName(name)); }
  HRESULT GetMajorRevisionAttributeName(QAVString& name) override { NYX_FORWARD(GetMajorRevisionAttributeName(name)); }
  HRESULT GetSuperClassAsRelation(WEMIDicRelationClass_var& superClass) const override {
    NYX_FORWARD(GetSuperClassAsRelation(superClass));
  }
  HRESULT GetSuperClass(WEMIDicClass_var& superClass) override { NYX_FORWARD(GetSuperClass(superClass)); }
  HRESULT GetSuperClass(WEMIDicClass** superClass) override { NYX_FORWARD(GetSuperClass(superClass)); }
  HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    NYX_FORWARD(GetSubRelationshipByName(name, found));
  }
  HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    NYX_FORWARD(GetAllSubRelationships(paths, withInherited));
  }
  HRESULT GetSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char withInherited) override {
    NYX_FORWARD(GetSubRelationships(paths, withInherited));
  }
  HRESULT GetSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    NYX_FORWARD(GetSubRelationships(paths, withInherited));
  }
  HRESULT GetAbstract(unsigned char* isAbstract) override { NYX_FORWARD(GetAbstract(isAbstract)); }
  HRESULT IsDisciplineAuhtorized(const QAVString& discipline, unsigned char unused,
                                 unsigned char& authorized) override {
    NYX_FORWARD(IsDisciplineAuhtorized(discipline, unused, authorized));
  }
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) override {
    NYX_FORWARD(GetServices(services, withInherited));
  }
  HRESULT GetListOfSecuredElement(QAVListPtrIUnknown& elements, unsigned char withInherited) override {
    NYX_FORWARD(GetListOfSecuredElement(elements, withInherited));
  }
  HRESULT GetExtensible(unsigned char* extensible) override { NYX_FORWARD(GetExtensible(extensible)); }
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodType(methodType, procedure));
  }
  HRESULT GetRevisionAttributeName(QAVString& name) override { NYX_FORWARD(GetRevisionAttributeName(name)); }
  HRESULT GetClassElements(QAVListPtrIUnknown* elements, WEMDicTYPE kind) override {
    NYX_FORWARD(GetClassElements(elements, kind));
  }
  HRESULT GetAllElements(QAVListPtrIUnknown* elements) override { NYX_FORWARD(GetAllElements(elements)); }
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element) override {
    NYX_FORWARD(GetElement(name, element));
  }
  HRESULT GetClassElement(const QAVString* name, WEMIDicElement** element) override {
    NYX_FORWARD(GetClassElement(name, element));
  }
  unsigned char IsLowObjectCount() override { NYX_FORWARD_VALUE(IsLowObjectCount()); }
  HRESULT GetPublicResourceURI(QAVUnicodeString& uri) const override { NYX_FORWARD(GetPublicResourceURI(uri)); }
};
