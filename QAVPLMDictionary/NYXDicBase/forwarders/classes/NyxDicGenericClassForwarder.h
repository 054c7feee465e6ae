#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"

/// Passes the operations of WEMIDicGenericClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicGenericClassForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  unsigned char IsCustomerExtensible() override { NYX_FORWARD_VALUE(IsCustomerExtensible()); }
  unsigned char IsSpecializable() const override { NYX_FORWARD_VALUE(IsSpecializable()); }
  unsigned char IsDiscipline() const override { NYX_FORWARD_VALUE(IsDiscipline()); }
  unsigned char IsSpecialization() const override { NYX_FORWARD_VALUE(IsSpecialization()); }
  HRESULT GetVolatile(const QAVUnicodeString& name, WEMIDicVolatile_var& found) override {
    NYX_FORWARD(GetVolatile(name, found));
  }
  HRESULT GetVolatiles(QAVListPtrIUnknown* volatiles, unsigned char withInherited) override {
    NYX_FORWARD(GetVolatiles(volatiles, withInherited));
  }
  HRESULT GetVolatiles(QAVListValWEMIDicVolatile_var& volatiles, unsigned char withInherited) override {
    NYX_FORWARD(GetVolatiles(volatiles, withInherited));
  }
  HRESULT GetSimplesAndVolatiles(QAVListValWEMIDicElement_var& attributes, unsigned char withInherited) override {
    NYX_FORWARD(GetSimplesAndVolatiles(attributes, withInherited));
  }
  HRESULT GetSimpleOrVolatile(const QAVUnicodeString& name, WEMIDicElement_var& found) override {
    NYX_FORWARD(GetSimpleOrVolatile(name, found));
  }
  HRESULT GetSubRelationship(const QAVUnicodeString& name, WEMIDicSubRelationship_var& found) override {
    NYX_FORWARD(GetSubRelationship(name, found));
  }
  HRESULT GetLocalSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char withInherited) override {
    NYX_FORWARD(GetLocalSubRelationships(paths, withInherited));
  }
  HRESULT GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) override {
    NYX_FORWARD(GetUniqueKeys(keys, ownOnly));
  }
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) const override {
    NYX_FORWARD(GetExtensions(extensions));
  }
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodUsage(usage, procedure));
  }
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                     WEMIDicProcedure** procedure) override {
    NYX_FORWARD(getProcedureForMethodUsage(methodType, usage, procedure));
  }
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) override {
    NYX_FORWARD(supportMethodType(methodType, supported));
  }
  HRESULT BuildDefaultMask() override { NYX_FORWARD(BuildDefaultMask()); }
  HRESULT GetMaskForOperation(const QAVUnicodeString& operation, WEMIDicMask** mask) override {
    NYX_FORWARD(GetMaskForOperation(operation, mask));
  }
  HRESULT HasMaskForOperation(const QAVUnicodeString& operation, unsigned char& hasMask) override {
    NYX_FORWARD(HasMaskForOperation(operation, hasMask));
  }
  HRESULT getAttributesForOperation(const QAVString& operation, QAVListPtrIUnknown* attributes) override {
    NYX_FORWARD(getAttributesForOperation(operation, attributes));
  }
  HRESULT GetMasks(QAVListPtrIUnknown* masks) override { NYX_FORWARD(GetMasks(masks)); }
  unsigned char IsCusto() const override { NYX_FORWARD_VALUE(IsCusto()); }
  unsigned char IsOBRDerivable() const override { NYX_FORWARD_VALUE(IsOBRDerivable()); }
  HRESULT GetRIDIzozTypeName(QAVUnicodeString& name) override { NYX_FORWARD(GetRIDIzozTypeName(name)); }
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) override { NYX_FORWARD(GetOBRExposition(exposition)); }
  HRESULT IsDisciplineAuthorized(const QAVUnicodeString& discipline, unsigned char& authorized) override {
    NYX_FORWARD(IsDisciplineAuthorized(discipline, authorized));
  }
  HRESULT GetSuperClasses(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetSuperClasses(classes)); }
  HRESULT GetSuperClasses(QAVListValWEMIDicClass_var& classes) override { NYX_FORWARD(GetSuperClasses(classes)); }
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) override { NYX_FORWARD(SetOBRExposition(exposition)); }
  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) override {
    NYX_FORWARD(CreateSimple(name, uuid, created));
  }
  HRESULT GetModifiedAttributeName(QAVString& name) override { NYX_FORWARD(GetModifiedAttributeName(name)); }
  HRESULT GetOrganizationAttributeName(QAVString& name) override { NYX_FORWARD(GetOrganizationAttributeName(name)); }
  HRESULT GetOriginatedAttributeName(QAVString& name) override { NYX_FORWARD(GetOriginatedAttributeName(name)); }
  HRESULT GetOwnerAttributeName(QAVString& name) override { NYX_FORWARD(GetOwnerAttributeName(name)); }
  HRESULT GetProjectAttributeName(QAVString& name) override { NYX_FORWARD(GetProjectAttributeName(name)); }
  HRESULT GetReservedAttributeName(QAVString& name) override { NYX_FORWARD(GetReservedAttributeName(name)); }
  HRESULT GetReservedByAttributeName(QAVString& name) override { NYX_FORWARD(GetReservedByAttributeName(name)); }
  HRESULT GetSuperGenericClass(WEMIDicGenericClass_var& superClass) const override {
    NYX_FORWARD(GetSuperGenericClass(superClass));
  }
  HRESULT GetMask(const QAVUnicodeString& operation, WEMIDicMask** mask) override {
    NYX_FORWARD(GetMask(operation, mask));
  }
  HRESULT GetMask(const QAVUnicodeString* operation, WEMIDicMask** mask) override {
    NYX_FORWARD(GetMask(operation, mask));
  }
  HRESULT HasMask(const QAVUnicodeString& operation, unsigned char* hasMask) override {
    NYX_FORWARD(HasMask(operation, hasMask));
  }
  HRESULT HasMask(const QAVUnicodeString* operation, unsigned char* hasMask) override {
    NYX_FORWARD(HasMask(operation, hasMask));
  }
  HRESULT GetSubClasses(QAVListValWEMIDicClass_var& classes) const override { NYX_FORWARD(GetSubClasses(classes)); }
  HRESULT GetSubClasses(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetSubClasses(classes)); }
};
