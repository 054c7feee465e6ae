#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"

/// Passes the operations of WEMIDicGenericClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicGenericClassForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  unsigned char IsCustomerExtensible() override { return this->impl().IsCustomerExtensible(); }
  unsigned char IsSpecializable() const override { return this->impl().IsSpecializable(); }
  unsigned char IsDiscipline() const override { return this->impl().IsDiscipline(); }
  unsigned char IsSpecialization() const override { return this->impl().IsSpecialization(); }
  HRESULT GetVolatile(const QAVUnicodeString& name, WEMIDicVolatile_var& found) override {
    return this->impl().GetVolatile(name, found);
  }
  HRESULT GetVolatiles(QAVListPtrIUnknown* volatiles, unsigned char withInherited) override {
    return this->impl().GetVolatiles(volatiles, withInherited);
  }
  HRESULT GetVolatiles(QAVListValWEMIDicVolatile_var& volatiles, unsigned char withInherited) override {
    return this->impl().GetVolatiles(volatiles, withInherited);
  }
  HRESULT GetSimplesAndVolatiles(QAVListValWEMIDicElement_var& attributes, unsigned char withInherited) override {
    return this->impl().GetSimplesAndVolatiles(attributes, withInherited);
  }
  HRESULT GetSimpleOrVolatile(const QAVUnicodeString& name, WEMIDicElement_var& found) override {
    return this->impl().GetSimpleOrVolatile(name, found);
  }
  HRESULT GetSubRelationship(const QAVUnicodeString& name, WEMIDicSubRelationship_var& found) override {
    return this->impl().GetSubRelationship(name, found);
  }
  HRESULT GetLocalSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char withInherited) override {
    return this->impl().GetLocalSubRelationships(paths, withInherited);
  }
  HRESULT GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) override {
    return this->impl().GetUniqueKeys(keys, ownOnly);
  }
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) const override {
    return this->impl().GetExtensions(extensions);
  }
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodUsage(usage, procedure);
  }
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                     WEMIDicProcedure** procedure) override {
    return this->impl().getProcedureForMethodUsage(methodType, usage, procedure);
  }
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) override {
    return this->impl().supportMethodType(methodType, supported);
  }
  HRESULT BuildDefaultMask() override { return this->impl().BuildDefaultMask(); }
  HRESULT GetMaskForOperation(const QAVUnicodeString& operation, WEMIDicMask** mask) override {
    return this->impl().GetMaskForOperation(operation, mask);
  }
  HRESULT HasMaskForOperation(const QAVUnicodeString& operation, unsigned char& hasMask) override {
    return this->impl().HasMaskForOperation(operation, hasMask);
  }
  HRESULT getAttributesForOperation(const QAVString& operation, QAVListPtrIUnknown* attributes) override {
    return this->impl().getAttributesForOperation(operation, attributes);
  }
  HRESULT GetMasks(QAVListPtrIUnknown* masks) override { return this->impl().GetMasks(masks); }
  unsigned char IsCusto() const override { return this->impl().IsCusto(); }
  unsigned char IsOBRDerivable() const override { return this->impl().IsOBRDerivable(); }
  HRESULT GetRIDIzozTypeName(QAVUnicodeString& name) override { return this->impl().GetRIDIzozTypeName(name); }
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) override {
    return this->impl().GetOBRExposition(exposition);
  }
  HRESULT IsDisciplineAuthorized(const QAVUnicodeString& discipline, unsigned char& authorized) override {
    return this->impl().IsDisciplineAuthorized(discipline, authorized);
  }
  HRESULT GetSuperClasses(QAVListPtrIUnknown* classes) override { return this->impl().GetSuperClasses(classes); }
  HRESULT GetSuperClasses(QAVListValWEMIDicClass_var& classes) override {
    return this->impl().GetSuperClasses(classes);
  }
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) override {
    return this->impl().SetOBRExposition(exposition);
  }
  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) override {
    return this->impl().CreateSimple(name, uuid, created);
  }
  HRESULT GetModifiedAttributeName(QAVString& name) override { return this->impl().GetModifiedAttributeName(name); }
  HRESULT GetOrganizationAttributeName(QAVString& name) override {
    return this->impl().GetOrganizationAttributeName(name);
  }
  HRESULT GetOriginatedAttributeName(QAVString& name) override { return this->impl().GetOriginatedAttributeName(name); }
  HRESULT GetOwnerAttributeName(QAVString& name) override { return this->impl().GetOwnerAttributeName(name); }
  HRESULT GetProjectAttributeName(QAVString& name) override { return this->impl().GetProjectAttributeName(name); }
  HRESULT GetReservedAttributeName(QAVString& name) override { return this->impl().GetReservedAttributeName(name); }
  HRESULT GetReservedByAttributeName(QAVString& name) override { return this->impl().GetReservedByAttributeName(name); }
  HRESULT GetSuperGenericClass(WEMIDicGenericClass_var& superClass) const override {
    return this->impl().GetSuperGenericClass(superClass);
  }
  HRESULT GetMask(const QAVUnicodeString& operation, WEMIDicMask** mask) override {
    return this->impl().GetMask(operation, mask);
  }
  HRESULT GetMask(const QAVUnicodeString* operation, WEMIDicMask** mask) override {
    return this->impl().GetMask(operation, mask);
  }
  HRESULT HasMask(const QAVUnicodeString& operation, unsigned char* hasMask) override {
    return this->impl().HasMask(operation, hasMask);
  }
  HRESULT HasMask(const QAVUnicodeString* operation, unsigned char* hasMask) override {
    return this->impl().HasMask(operation, hasMask);
  }
  HRESULT GetSubClasses(QAVListValWEMIDicClass_var& classes) const override {
    return this->impl().GetSubClasses(classes);
  }
  HRESULT GetSubClasses(QAVListPtrIUnknown* classes) override { return this->impl().GetSubClasses(classes); }
};
