#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicMgr.h"

/// Passes the operations of WEMIDicMgr on to an implementation object.
template <class Interface, class Impl>
class NyxDicMgrForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT GetPackage(const QAVString* name, WEMIDicPackage** package) override {
    NYX_FORWARD(GetPackage(name, package));
  }
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) override {
    NYX_FORWARD(GetPackage(name, package));
  }
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage_var& package) override {
    NYX_FORWARD(GetPackage(name, package));
  }
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass** found) override { NYX_FORWARD(GetClass(name, found)); }
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass_var& found, unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetClass(name, found, loadPackageIfNeeded));
  }
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass** found) override {
    NYX_FORWARD(GetRelationClass(name, found));
  }
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass_var& found,
                           unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetRelationClass(name, found, loadPackageIfNeeded));
  }
  HRESULT GetExtension(const QAVUnicodeString& name, WEMIDicExtension_var& found,
                       unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetExtension(name, found, loadPackageIfNeeded));
  }
  HRESULT GetGenericClass(const QAVUnicodeString& name, WEMIDicGenericClass_var& found,
                          unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetGenericClass(name, found, loadPackageIfNeeded));
  }
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    NYX_FORWARD(GetPathType(name, found));
  }
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicPathType_var& found,
                      unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetPathType(name, found, loadPackageIfNeeded));
  }
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, const QAVUnicodeString& extensionName,
                        QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) override {
    NYX_FORWARD(GetUniqueKeys(className, extensionName, keys, ownOnly));
  }
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, QAVListValWEMIDicUniqueKey_var& keys,
                        unsigned char ownOnly) override {
    NYX_FORWARD(GetUniqueKeys(className, keys, ownOnly));
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction*& function) override {
    NYX_FORWARD(GetFunction(name, function));
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) override {
    NYX_FORWARD(GetFunction(name, function));
  }
  HRESULT GetProcedure(const QAVString& name, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(GetProcedure(name, procedure));
  }
  HRESULT GetGlobalSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple,
                          unsigned char loadPackageIfNeeded) override {
    NYX_FORWARD(GetGlobalSimple(name, simple, loadPackageIfNeeded));
  }
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) override {
    NYX_FORWARD(GetClassRule(name, rule));
  }
  HRESULT GetEnumType(const QAVUnicodeString& name, QAVIType_var& type) override {
    NYX_FORWARD(GetEnumType(name, type));
  }
  HRESULT GetTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                const QAVUnicodeString& subClauseName,
                                                QAVListValWEMIDicElement_var& targets, WEMDicTYPE kind) override {
    NYX_FORWARD(GetTargetListByRelationClassSubClause(relationClassName, subClauseName, targets, kind));
  }
  HRESULT GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) override {
    NYX_FORWARD(GetModeler(name, modeler));
  }
  HRESULT GetPackageNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetPackageNamesFromIndex(names));
  }
  HRESULT GetNewablePackageNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetNewablePackageNamesFromIndex(names));
  }
  HRESULT GetPackageNameFromIndex(const QAVUnicodeString& typeName, QAVUnicodeString& packageName) override {
    NYX_FORWARD(GetPackageNameFromIndex(typeName, packageName));
  }
  HRESULT GetNewableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                       QAVListValQAVUnicodeString& labels, QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetNewableTypeNamesFromIndex(packageName, names, labels, icons));
  }
  HRESULT GetSearchableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels,
                                          QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetSearchableTypeNamesFromIndex(packageName, names, labels, icons));
  }
  HRESULT GetSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetSubTypeNamesFromIndex(typeName, names));
  }
  HRESULT GetSpecializationTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                              QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetSpecializationTypeNamesFromIndex(typeName, names));
  }
  HRESULT GetSpecializationSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                                 QAVListValQAVUnicodeString& labels,
                                                 QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetSpecializationSubTypeNamesFromIndex(typeName, names, labels, icons));
  }
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, const QAVUnicodeString& ownerTypeName,
                                             QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetInsertableSubTypeNamesFromIndex(typeName, ownerTypeName, names, labels, icons));
  }
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                             QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetInsertableSubTypeNamesFromIndex(typeName, names, labels, icons));
  }
  HRESULT GetNewableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels,
                                          QAVListValQAVUnicodeString& icons) override {
    NYX_FORWARD(GetNewableSubTypeNamesFromIndex(typeName, names, labels, icons));
  }
  HRESULT GetJyrAbstractStatusFromIndex(const QAVUnicodeString& typeName, unsigned char& isAbstract) override {
    NYX_FORWARD(GetJyrAbstractStatusFromIndex(typeName, isAbstract));
  }
  HRESULT GetUIDataFromIndex(const QAVUnicodeString& typeName, unsigned char& availableNew,
                             unsigned char& availableInsert, unsigned char& availableOBR,
                             unsigned char& availableOffLine, unsigned char& searchable,
                             unsigned char& jyrAbstract) override {
    NYX_FORWARD(GetUIDataFromIndex(typeName, availableNew, availableInsert, availableOBR, availableOffLine, searchable,
                                   jyrAbstract));
  }
  HRESULT GetModelerNames(QAVListValQAVUnicodeString& names) const override { NYX_FORWARD(GetModelerNames(names)); }
  HRESULT GetAvailablePackageNames(const QAVUnicodeString& extensions, QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetAvailablePackageNames(extensions, names));
  }
  HRESULT GetUsableExtensionNamesForType(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetUsableExtensionNamesForType(typeName, names));
  }
  unsigned char IsNewTypingActive() const override { NYX_FORWARD_VALUE(IsNewTypingActive()); }
  unsigned int GetLastModTimestamp() const override { NYX_FORWARD_VALUE(GetLastModTimestamp()); }
  HRESULT GetTree(WEMDicTYPE kind, const QAVUnicodeString& rootName, QAVRawCollint& depths,
                  QAVListPtrIUnknown* elements, int maxDepth, unsigned char extensionsOnly) override {
    NYX_FORWARD(GetTree(kind, rootName, depths, elements, maxDepth, extensionsOnly));
  }
  HRESULT LoadAdmin(const QAVString& name, unsigned char loadPackages, bool buildTime) override {
    NYX_FORWARD(LoadAdmin(name, loadPackages, buildTime));
  }
  HRESULT LoadAdminFromDir(const QAVString& name, const QAVString& directory, unsigned char loadPackages,
                           unsigned char failOnError) override {
    NYX_FORWARD(LoadAdminFromDir(name, directory, loadPackages, failOnError));
  }
  HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                              const QAVUnicodeString& level, QAVUnicodeString& path) const override {
    NYX_FORWARD(GetMetadataFilePath(packageName, extension, level, path));
  }
  HRESULT GetStreamParser(QAVISAXXMLReader_var& reader) const override { NYX_FORWARD(GetStreamParser(reader)); }
  HRESULT GetLoadedPackageNames(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetLoadedPackageNames(names));
  }
  HRESULT SaveAdminAsXMLFile(const QAVUnicodeString& fileName) const override {
    NYX_FORWARD(SaveAdminAsXMLFile(fileName));
  }
  HRESULT GetAdminStreamParser(QAVISAXXMLReader_var& reader) override { NYX_FORWARD(GetAdminStreamParser(reader)); }
  unsigned char IsAdminLoaded() const override { NYX_FORWARD_VALUE(IsAdminLoaded()); }
  HRESULT LoadAdminFromStream(const QAVUnicodeString& text, unsigned char loadPackages) override {
    NYX_FORWARD(LoadAdminFromStream(text, loadPackages));
  }
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                             WEMDicCONTENT content, int processComments) override {
    NYX_FORWARD(LoadPackageFromDir(directories, name, persistence, content, processComments));
  }
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                             int processComments) override {
    NYX_FORWARD(LoadPackageFromDir(directories, name, persistence, processComments));
  }
  HRESULT LoadPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) override {
    NYX_FORWARD(LoadPackage(name, package));
  }
  HRESULT LoadPackage(const QAVUnicodeString& name) override { NYX_FORWARD(LoadPackage(name)); }
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, WEMDicCONTENT content,
                      int processComments) override {
    NYX_FORWARD(LoadPackage(name, persistence, content, processComments));
  }
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, int processComments) override {
    NYX_FORWARD(LoadPackage(name, persistence, processComments));
  }
  HRESULT LoadPackage(const QAVString* name, int processComments) override {
    NYX_FORWARD(LoadPackage(name, processComments));
  }
  HRESULT BuildXMLFile(const QAVUnicodeString& packageName, const QAVUnicodeString& directory,
                       QAVUnicodeString& path) override {
    NYX_FORWARD(BuildXMLFile(packageName, directory, path));
  }
  HRESULT LoadStream(const QAVUnicodeString& text) override { NYX_FORWARD(LoadStream(text)); }
  HRESULT LoadMetadataStreamFromCache(const QAVUnicodeString& cacheId) override {
    NYX_FORWARD(LoadMetadataStreamFromCache(cacheId));
  }
  HRESULT LoadAdminStreamFromCache(const QAVUnicodeString& cacheId) override {
    NYX_FORWARD(LoadAdminStreamFromCache(cacheId));
  }
  HRESULT SetServerIdForCache(const QAVUnicodeString& serverId) override { NYX_FORWARD(SetServerIdForCache(serverId)); }
  HRESULT GetModelerNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    NYX_FORWARD(GetModelerNamesFromIndex(names));
  }
  HRESULT LoadPackageFromCache(const QAVUnicodeString& name) override { NYX_FORWARD(LoadPackageFromCache(name)); }
  HRESULT loadModelerFromCache(const QAVUnicodeString& name) override { NYX_FORWARD(LoadModelerFromCache(name)); }
  HRESULT LoadPackageFromRunTimeView(const QAVUnicodeString& names) override {
    NYX_FORWARD(LoadPackageFromRunTimeView(names));
  }
  HRESULT LoadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory) override {
    NYX_FORWARD(LoadPackageFromDirectory(names, directory));
  }
  HRESULT ReloadJyrDictionary() override { NYX_FORWARD(ReloadJyrDictionary()); }
  HRESULT SavePackageToDir(const QAVString* directory, const QAVString* name, WEMDicPERSISTENT persistence) override {
    NYX_FORWARD(SavePackageToDir(directory, name, persistence));
  }
  HRESULT RemovePackage(const QAVString* name) override { NYX_FORWARD(RemovePackage(name)); }
  HRESULT RemoveEnvironment(const QAVUnicodeString& name) override { NYX_FORWARD(RemoveEnvironment(name)); }
  HRESULT CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) override {
    NYX_FORWARD(CreateEnvironment(name, environment));
  }
  HRESULT GetPrimitive(WEMDicPRIMITIVEType type, WEMIDicPrimitive** primitive) override {
    NYX_FORWARD(GetPrimitive(type, primitive));
  }
  HRESULT GetClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                             const QAVUnicodeString& coreTypeName, WEMIDicClass** found) override {
    NYX_FORWARD(GetClassFromTypeId(modelerName, packageName, coreTypeName, found));
  }
  HRESULT GetRelationClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                     const QAVUnicodeString& coreTypeName, WEMIDicRelationClass** found) override {
    NYX_FORWARD(GetRelationClassFromTypeId(modelerName, packageName, coreTypeName, found));
  }
  HRESULT GetExtensionFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                 const QAVUnicodeString& coreTypeName, WEMIDicExtension** found) override {
    NYX_FORWARD(GetExtensionFromTypeId(modelerName, packageName, coreTypeName, found));
  }
  HRESULT GetEnvironmentNames(QAVListValQAVUnicodeString& names) const override {
    NYX_FORWARD(GetEnvironmentNames(names));
  }
  HRESULT GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const override {
    NYX_FORWARD(GetEnvironment(name, environment));
  }
  HRESULT GetClassListByDatabaseName(const QAVUnicodeString& databaseName, QAVListPtrIUnknown* classes) override {
    NYX_FORWARD(GetClassListByDatabaseName(databaseName, classes));
  }
  HRESULT GetRelationClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                             QAVListPtrIUnknown* relationClasses) override {
    NYX_FORWARD(GetRelationClassListByDatabaseName(databaseName, relationClasses));
  }
  HRESULT RemoveMasks() override { NYX_FORWARD(RemoveMasks()); }
  HRESULT GetDiscipline(const QAVUnicodeString& name, WEMIDicDiscipline_var& discipline) override {
    NYX_FORWARD(GetDiscipline(name, discipline));
  }
  HRESULT GetDiscipline(const QAVString& name, WEMIDicDiscipline** discipline) override {
    NYX_FORWARD(GetDiscipline(name, discipline));
  }
  HRESULT IsApplicationServiceAvailable(const char* name) override { NYX_FORWARD(IsApplicationServiceAvailable(name)); }
  HRESULT CreatePackage(const QAVString* name, const QAVDbBinary* uuid, const QAVString* unused,
                        WEMIDicPackage** package) override {
    NYX_FORWARD(CreatePackage(name, uuid, unused, package));
  }
  HRESULT SearchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrIUnknown* elements) override {
    NYX_FORWARD(SearchByName(kind, name, elements));
  }
  HRESULT SearchByName(const QAVString* name, QAVListPtrIUnknown* elements) override {
    NYX_FORWARD(SearchByName(name, elements));
  }
  HRESULT Search(const QAVDbBinary* uuid, WEMIDicElementH** element) override { NYX_FORWARD(Search(uuid, element)); }
  HRESULT SearchClassByName(const QAVUnicodeString& name, WEMIDicClass** found) override {
    NYX_FORWARD(GetClass(name, found));
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) override {
    NYX_FORWARD(GetSemanticRelation(name, relation));
  }
  HRESULT GetPackages(QAVListValWEMIDicPackage_var& packages) override { NYX_FORWARD(GetPackages(packages)); }
  HRESULT GetPackages(QAVListPtrIUnknown* packages, unsigned char withoutResources) override {
    NYX_FORWARD(GetPackages(packages, withoutResources));
  }
  HRESULT GetOrphanExtensions(QAVListValWEMIDicExtension_var& extensions) override {
    NYX_FORWARD(GetOrphanExtensions(extensions));
  }
  HRESULT GetOrphanExtensions(QAVListPtrIUnknown* extensions) override { NYX_FORWARD(GetOrphanExtensions(extensions)); }
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName,
                                               QAVListValWEMIDicClass_var& classes) override {
    NYX_FORWARD(GetClassListByRelationClassSubClause(relationClassName, subClauseName, classes));
  }
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName,
                                               QAVListPtrIUnknown* classes) override {
    NYX_FORWARD(GetClassListByRelationClassSubClause(relationClassName, subClauseName, classes));
  }
  HRESULT GetGlobalFunctions(QAVListPtrIUnknown* functions) override { NYX_FORWARD(GetGlobalFunctions(functions)); }
  HRESULT GetElementByURL(const QAVDbBinary& url, WEMIDicElement** element) override {
    NYX_FORWARD(GetElementByURL(url, element));
  }
  HRESULT GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) override {
    NYX_FORWARD(GetModelerName(packageName, modelerName));
  }
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass_var& found) override {
    NYX_FORWARD(GetGenericClassFromTypeId(modelerName, packageName, coreTypeName, found));
  }
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass** found) override {
    NYX_FORWARD(GetGenericClassFromTypeId(modelerName, packageName, coreTypeName, found));
  }
  HRESULT GetListOfGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                          const QAVUnicodeString& coreTypeName,
                                          QAVListValWEMIDicGenericClass_var& found) override {
    NYX_FORWARD(GetListOfGenericClassFromTypeId(modelerName, packageName, coreTypeName, found));
  }
};
