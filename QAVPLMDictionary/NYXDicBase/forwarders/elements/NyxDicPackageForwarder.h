#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"

/// Passes the operations of WEMIDicPackage on to an implementation object.
template <class Interface, class Impl>
class NyxDicPackageForwarder : public QAVForwarder<Interface, Impl> {
 public:
  WEMDicTYPE Type() override { return this->impl().Type(); }
  HRESULT GetName(QAVString* name) const override { return this->impl().GetName(name); }
  HRESULT GetNLSValue(QAVUnicodeString& label) override { return this->impl().GetNLSValue(label); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override { return this->impl().GetNLSTag(tag); }
  WEMDicARCHITECTURE GetTargetArchitecture() override { return this->impl().GetTargetArchitecture(); }
  HRESULT GetVersionReleaseLevel(QAVUnicodeString* level) override {
    return this->impl().GetVersionReleaseLevel(level);
  }
  HRESULT GetModelerType(QAVUnicodeString& type) override { return this->impl().GetModelerType(type); }
  HRESULT GetModelerType(QAVUnicodeString* type) override { return this->impl().GetModelerType(type); }
  HRESULT GetModelerName(QAVUnicodeString& name) override { return this->impl().GetModelerName(name); }
  HRESULT GetModelerName(QAVUnicodeString* name) override { return this->impl().GetModelerName(name); }
  QAVUnicodeString GetBelongsToModeler() override { return this->impl().GetBelongsToModeler(); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    return this->impl().IsExposedForPurpose(purpose, exposed);
  }
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value) const override {
    return this->impl().getPropertyValue(name, value);
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names,
                                    QAVListValQAVUnicodeString& values) const override {
    return this->impl().getPropertyNamesAndValues(names, values);
  }
  HRESULT addProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) override {
    return this->impl().addProperty(name, value);
  }
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int full) const override {
    return this->impl().GetAllAttributes(names, values, full);
  }
  HRESULT GetUsedPackages(QAVListPtrIUnknown* packages) override { return this->impl().GetUsedPackages(packages); }
  HRESULT GetPrereqPackageNames(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetPrereqPackageNames(names);
  }
  HRESULT GetUniqueKey(const QAVUnicodeString& name, WEMIDicUniqueKey_var& key) override {
    return this->impl().GetUniqueKey(name, key);
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) const override {
    return this->impl().GetFunction(name, function);
  }
  HRESULT GetClasses(QAVListPtrIUnknown* classes) override { return this->impl().GetClasses(classes); }
  HRESULT GetClasses(QAVListValWEMIDicClass_var& classes) override { return this->impl().GetClasses(classes); }
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) override {
    return this->impl().GetExtensions(extensions);
  }
  HRESULT GetRelationClasses(QAVListValWEMIDicRelationClass_var& relationClasses) override {
    return this->impl().GetRelationClasses(relationClasses);
  }
  HRESULT GetGenericClasses(QAVListValWEMIDicGenericClass_var& classes) override {
    return this->impl().GetGenericClasses(classes);
  }
  HRESULT GetPathTypes(QAVListValWEMIDicPathType_var& pathTypes) override {
    return this->impl().GetPathTypes(pathTypes);
  }
  HRESULT GetGlobalSimples(QAVListValWEMIDicSimple_var& simples) override {
    return this->impl().GetGlobalSimples(simples);
  }
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) override {
    return this->impl().GetClassRule(name, rule);
  }
  HRESULT getFunctions(QAVListPtrIUnknown& functions) override { return this->impl().getFunctions(functions); }
  HRESULT GetLoadMaskCompleted(int* completed) override { return this->impl().GetLoadMaskCompleted(completed); }
  HRESULT SetLoadMaskCompleted(const int* completed) override { return this->impl().SetLoadMaskCompleted(completed); }
  HRESULT CreateCatalogExtension(const QAVUnicodeString& name, const QAVUnicodeString& superName,
                                 const QAVListValQAVAttributeInfos& attributes, QAVIType_var& type) override {
    return this->impl().CreateCatalogExtension(name, superName, attributes, type);
  }
  HRESULT SetName(const QAVString* name) override { return this->impl().SetName(name); }
  HRESULT SetModelerName(const QAVUnicodeString* name) override { return this->impl().SetModelerName(name); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    return this->impl().SetCustomerExposition(exposition);
  }
  HRESULT SetModelerType(const QAVUnicodeString* type) override { return this->impl().SetModelerType(type); }
  HRESULT SetVersionReleaseLevel(const QAVUnicodeString* level) override {
    return this->impl().SetVersionReleaseLevel(level);
  }
  HRESULT AddUsedPackage(const WEMIDicPackage* package) override { return this->impl().AddUsedPackage(package); }
  HRESULT CreateClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicClass** created) override {
    return this->impl().CreateClass(name, uuid, created);
  }
  HRESULT CreateClass(const QAVString* name, WEMIDicClass** created) override {
    return this->impl().CreateClass(name, created);
  }
  HRESULT CreatePathType(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSubRelationship** created) override {
    return this->impl().CreatePathType(name, uuid, created);
  }
  HRESULT CreateRelationClass(const QAVString* name, const QAVDbBinary* uuid,
                              WEMIDicRelationClass_var& created) override {
    return this->impl().CreateRelationClass(name, uuid, created);
  }
  HRESULT CreateApplicationService(const QAVString* name, const QAVDbBinary* uuid,
                                   WEMIDicApplicationService** created) override {
    return this->impl().CreateApplicationService(name, uuid, created);
  }
  HRESULT CreateExtension(const QAVString* name, const QAVDbBinary* uuid, WEMIDicExtension** created) override {
    return this->impl().CreateExtension(name, uuid, created);
  }
  HRESULT CreateInterface(const QAVString* name, const QAVDbBinary* uuid, WEMIDicInterface** created) override {
    return this->impl().CreateInterface(name, uuid, created);
  }
  HRESULT CreateMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicMask** created) override {
    return this->impl().CreateMask(name, uuid, created);
  }
  HRESULT RemoveElement(const QAVString* name) override { return this->impl().RemoveElement(name); }
  HRESULT AddScopePackage(const WEMIDicPackage* package) override { return this->impl().AddScopePackage(package); }
  HRESULT CreateAttributeMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicAttributeMask** created) override {
    return this->impl().CreateAttributeMask(name, uuid, created);
  }
  HRESULT RemoveMasks() override { return this->impl().RemoveMasks(); }
  HRESULT GetAlias(QAVUnicodeString* alias) override { return this->impl().GetAlias(alias); }
  HRESULT SetAlias(const QAVUnicodeString* alias) override { return this->impl().SetAlias(alias); }
  HRESULT GetFileExtension(QAVUnicodeString* extension) override { return this->impl().GetFileExtension(extension); }
  HRESULT SetFileExtension(const QAVUnicodeString* extension) override {
    return this->impl().SetFileExtension(extension);
  }
  HRESULT GetScopePackages(QAVListPtrIUnknown* packages) override { return this->impl().GetScopePackages(packages); }
  HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) override {
    return this->impl().GetSemanticRelationList(relations);
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) override {
    return this->impl().GetSemanticRelation(name, relation);
  }
  HRESULT GetInterfaces(QAVListPtrIUnknown* interfaces) override { return this->impl().GetInterfaces(interfaces); }
  HRESULT CreateEnum(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnum** created) override {
    return this->impl().CreateEnum(name, uuid, created);
  }
  HRESULT getFunction(const QAVString& name, WEMIDicFunction** function) override {
    return this->impl().getFunction(name, function);
  }
  HRESULT GetComment(WEMIDicComment** comment) override { return this->impl().GetComment(comment); }
  HRESULT GetElementR(const QAVString* name, WEMIDicElement** element) override {
    return this->impl().GetElementR(name, element);
  }
  HRESULT GetElements(WEMDicTYPE kind, QAVListPtrIUnknown* elements) override {
    return this->impl().GetElements(kind, elements);
  }
  HRESULT GetElements(QAVListPtrIUnknown* elements) override { return this->impl().GetElements(elements); }
  HRESULT GetAllElements(QAVListPtrIUnknown* elements) override { return this->impl().GetAllElements(elements); }
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element) override {
    return this->impl().GetElement(name, element);
  }
  HRESULT GetUuid(QAVDbBinary* uuid) const override { return this->impl().GetUuid(uuid); }
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) override { return this->impl().GetOBRComment(comment); }
  HRESULT CreateOBRComment(WEMIDicOBRComment** created) override { return this->impl().CreateOBRComment(created); }
  HRESULT CreateComment(WEMIDicComment** created) override { return this->impl().CreateComment(created); }
};
