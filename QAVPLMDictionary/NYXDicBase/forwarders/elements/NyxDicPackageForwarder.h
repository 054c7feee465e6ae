#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"

/// Passes the operations of WEMIDicPackage on to an implementation object.
template <class Interface, class Impl>
class NyxDicPackageForwarder : public QAVForwarder<Interface, Impl> {
 public:
  WEMDicTYPE Type() override { NYX_FORWARD_VALUE(Type()); }
  HRESULT GetName(QAVString* name) const override { NYX_FORWARD(GetName(name)); }
  HRESULT GetNLSValue(QAVUnicodeString& label) override { NYX_FORWARD(GetNLSValue(label)); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override { NYX_FORWARD(GetNLSTag(tag)); }
  WEMDicARCHITECTURE GetTargetArchitecture() override { NYX_FORWARD_VALUE(GetTargetArchitecture()); }
  HRESULT GetVersionReleaseLevel(QAVUnicodeString* level) override { NYX_FORWARD(GetVersionReleaseLevel(level)); }
  HRESULT GetModelerType(QAVUnicodeString& type) override { NYX_FORWARD(GetModelerType(type)); }
  HRESULT GetModelerType(QAVUnicodeString* type) override { NYX_FORWARD(GetModelerType(type)); }
  HRESULT GetModelerName(QAVUnicodeString& name) override { NYX_FORWARD(GetModelerName(name)); }
  HRESULT GetModelerName(QAVUnicodeString* name) override { NYX_FORWARD(GetModelerName(name)); }
  QAVUnicodeString GetBelongsToModeler() override { NYX_FORWARD_VALUE(GetBelongsToModeler()); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    NYX_FORWARD(IsExposedForPurpose(purpose, exposed));
  }
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value) const override {
    NYX_FORWARD(getPropertyValue(name, value));
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names,
                                    QAVListValQAVUnicodeString& values) const override {
    NYX_FORWARD(getPropertyNamesAndValues(names, values));
  }
  HRESULT addProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) override {
    NYX_FORWARD(addProperty(name, value));
  }
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int full) const override {
    NYX_FORWARD(GetAllAttributes(names, values, full));
  }
  HRESULT GetUsedPackages(QAVListPtrIUnknown* packages) override { NYX_FORWARD(GetUsedPackages(packages)); }
  HRESULT GetPrereqPackageNames(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetPrereqPackageNames(names));
  }
  HRESULT GetUniqueKey(const QAVUnicodeString& name, WEMIDicUniqueKey_var& key) override {
    NYX_FORWARD(GetUniqueKey(name, key));
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) const override {
    NYX_FORWARD(GetFunction(name, function));
  }
  HRESULT GetClasses(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetClasses(classes)); }
  HRESULT GetClasses(QAVListValWEMIDicClass_var& classes) override { NYX_FORWARD(GetClasses(classes)); }
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) override { NYX_FORWARD(GetExtensions(extensions)); }
  HRESULT GetRelationClasses(QAVListValWEMIDicRelationClass_var& relationClasses) override {
    NYX_FORWARD(GetRelationClasses(relationClasses));
  }
  HRESULT GetGenericClasses(QAVListValWEMIDicGenericClass_var& classes) override {
    NYX_FORWARD(GetGenericClasses(classes));
  }
  HRESULT GetPathTypes(QAVListValWEMIDicPathType_var& pathTypes) override { NYX_FORWARD(GetPathTypes(pathTypes)); }
  HRESULT GetGlobalSimples(QAVListValWEMIDicSimple_var& simples) override { NYX_FORWARD(GetGlobalSimples(simples)); }
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) override {
    NYX_FORWARD(GetClassRule(name, rule));
  }
  HRESULT getFunctions(QAVListPtrIUnknown& functions) override { NYX_FORWARD(getFunctions(functions)); }
  HRESULT GetLoadMaskCompleted(int* completed) override { NYX_FORWARD(GetLoadMaskCompleted(completed)); }
  HRESULT SetLoadMaskCompleted(const int* completed) override { NYX_FORWARD(SetLoadMaskCompleted(completed)); }
  HRESULT CreateCatalogExtension(const QAVUnicodeString& name, const QAVUnicodeString& superName,
                                 const QAVListValQAVAttributeInfos& attributes, QAVIType_var& type) override {
    NYX_FORWARD(CreateCatalogExtension(name, superName, attributes, type));
  }
  HRESULT SetName(const QAVString* name) override { NYX_FORWARD(SetName(name)); }
  HRESULT SetModelerName(const QAVUnicodeString* name) override { NYX_FORWARD(SetModelerName(name)); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    NYX_FORWARD(SetCustomerExposition(exposition));
  }
  HRESULT SetModelerType(const QAVUnicodeString* type) override { NYX_FORWARD(SetModelerType(type)); }
  HRESULT SetVersionReleaseLevel(const QAVUnicodeString* level) override { NYX_FORWARD(SetVersionReleaseLevel(level)); }
  HRESULT AddUsedPackage(const WEMIDicPackage* package) override { NYX_FORWARD(AddUsedPackage(package)); }
  HRESULT CreateClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicClass** created) override {
    NYX_FORWARD(CreateClass(name, uuid, created));
  }
  HRESULT CreateClass(const QAVString* name, WEMIDicClass** created) override {
    NYX_FORWARD(CreateClass(name, created));
  }
  HRESULT CreatePathType(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSubRelationship** created) override {
    NYX_FORWARD(CreatePathType(name, uuid, created));
  }
  HRESULT CreateRelationClass(const QAVString* name, const QAVDbBinary* uuid,
                              WEMIDicRelationClass_var& created) override {
    NYX_FORWARD(CreateRelationClass(name, uuid, created));
  }
  HRESULT CreateApplicationService(const QAVString* name, const QAVDbBinary* uuid,
                                   WEMIDicApplicationService** created) override {
    NYX_FORWARD(CreateApplicationService(name, uuid, created));
  }
  HRESULT CreateExtension(const QAVString* name, const QAVDbBinary* uuid, WEMIDicExtension** created) override {
    NYX_FORWARD(CreateExtension(name, uuid, created));
  }
  HRESULT CreateInterface(const QAVString* name, const QAVDbBinary* uuid, WEMIDicInterface** created) override {
    NYX_FORWARD(CreateInterface(name, uuid, created));
  }
  HRESULT CreateMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicMask** created) override {
    NYX_FORWARD(CreateMask(name, uuid, created));
  }
  HRESULT RemoveElement(const QAVString* name) override { NYX_FORWARD(RemoveElement(name)); }
  HRESULT AddScopePackage(const WEMIDicPackage* package) override { NYX_FORWARD(AddScopePackage(package)); }
  HRESULT CreateAttributeMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicAttributeMask** created) override {
    NYX_FORWARD(CreateAttributeMask(name, uuid, created));
  }
  HRESULT RemoveMasks() override { NYX_FORWARD(RemoveMasks()); }
  HRESULT GetAlias(QAVUnicodeString* alias) override { NYX_FORWARD(GetAlias(alias)); }
  HRESULT SetAlias(const QAVUnicodeString* alias) override { NYX_FORWARD(SetAlias(alias)); }
  HRESULT GetFileExtension(QAVUnicodeString* extension) override { NYX_FORWARD(GetFileExtension(extension)); }
  HRESULT SetFileExtension(const QAVUnicodeString* extension) override { NYX_FORWARD(SetFileExtension(extension)); }
  HRESULT GetScopePackages(QAVListPtrIUnknown* packages) override { NYX_FORWARD(GetScopePackages(packages)); }
  HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) override {
    NYX_FORWARD(GetSemanticRelationList(relations));
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) override {
    NYX_FORWARD(GetSemanticRelation(name, relation));
  }
  HRESULT GetInterfaces(QAVListPtrIUnknown* interfaces) override { NYX_FORWARD(GetInterfaces(interfaces)); }
  HRESULT CreateEnum(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnum** created) override {
    NYX_FORWARD(CreateEnum(name, uuid, created));
  }
  HRESULT getFunction(const QAVString& name, WEMIDicFunction** function) override {
    NYX_FORWARD(getFunction(name, function));
  }
  HRESULT GetComment(WEMIDicComment** comment) override { NYX_FORWARD(GetComment(comment)); }
  HRESULT GetElementR(const QAVString* name, WEMIDicElement** element) override {
    NYX_FORWARD(GetElementR(name, element));
  }
  HRESULT GetElements(WEMDicTYPE kind, QAVListPtrIUnknown* elements) override {
    NYX_FORWARD(GetElements(kind, elements));
  }
  HRESULT GetElements(QAVListPtrIUnknown* elements) override { NYX_FORWARD(GetElements(elements)); }
  HRESULT GetAllElements(QAVListPtrIUnknown* elements) override { NYX_FORWARD(GetAllElements(elements)); }
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element) override {
    NYX_FORWARD(GetElement(name, element));
  }
  HRESULT GetUuid(QAVDbBinary* uuid) const override { NYX_FORWARD(GetUuid(uuid)); }
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) override { NYX_FORWARD(GetOBRComment(comment)); }
  HRESULT CreateOBRComment(WEMIDicOBRComment** created) override { NYX_FORWARD(CreateOBRComment(created)); }
  HRESULT CreateComment(WEMIDicComment** created) override { NYX_FORWARD(CreateComment(created)); }
};
