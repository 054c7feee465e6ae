#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicMgr.h"

/// Passes the operations of WEMIDicMgr on to an implementation object.
template <class Interface, class Impl>
class NyxDicMgrForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT GetPackage(const QAVString* name, WEMIDicPackage** package) override {
    return this->impl().GetPackage(name, package);
  }
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) override {
    return this->impl().GetPackage(name, package);
  }
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage_var& package) override {
    return this->impl().GetPackage(name, package);
  }
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass** found) override {
    return this->impl().GetClass(name, found);
  }
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass_var& found, unsigned char loadPackageIfNeeded) override {
    return this->impl().GetClass(name, found, loadPackageIfNeeded);
  }
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass** found) override {
    return this->impl().GetRelationClass(name, found);
  }
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass_var& found,
                           unsigned char loadPackageIfNeeded) override {
    return this->impl().GetRelationClass(name, found, loadPackageIfNeeded);
  }
  HRESULT GetExtension(const QAVUnicodeString& name, WEMIDicExtension_var& found,
                       unsigned char loadPackageIfNeeded) override {
    return this->impl().GetExtension(name, found, loadPackageIfNeeded);
  }
  HRESULT GetGenericClass(const QAVUnicodeString& name, WEMIDicGenericClass_var& found,
                          unsigned char loadPackageIfNeeded) override {
    return this->impl().GetGenericClass(name, found, loadPackageIfNeeded);
  }
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    return this->impl().GetPathType(name, found);
  }
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicPathType_var& found,
                      unsigned char loadPackageIfNeeded) override {
    return this->impl().GetPathType(name, found, loadPackageIfNeeded);
  }
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, const QAVUnicodeString& extensionName,
                        QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) override {
    return this->impl().GetUniqueKeys(className, extensionName, keys, ownOnly);
  }
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, QAVListValWEMIDicUniqueKey_var& keys,
                        unsigned char ownOnly) override {
    return this->impl().GetUniqueKeys(className, keys, ownOnly);
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction*& function) override {
    return this->impl().GetFunction(name, function);
  }
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) override {
    return this->impl().GetFunction(name, function);
  }
  HRESULT GetProcedure(const QAVString& name, WEMIDicProcedure** procedure) override {
    return this->impl().GetProcedure(name, procedure);
  }
  HRESULT GetGlobalSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple,
                          unsigned char loadPackageIfNeeded) override {
    return this->impl().GetGlobalSimple(name, simple, loadPackageIfNeeded);
  }
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) override {
    return this->impl().GetClassRule(name, rule);
  }
  HRESULT GetEnumType(const QAVUnicodeString& name, QAVIType_var& type) override {
    return this->impl().GetEnumType(name, type);
  }
  HRESULT GetTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                const QAVUnicodeString& subClauseName,
                                                QAVListValWEMIDicElement_var& targets, WEMDicTYPE kind) override {
    return this->impl().GetTargetListByRelationClassSubClause(relationClassName, subClauseName, targets, kind);
  }
  HRESULT GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) override {
    return this->impl().GetModeler(name, modeler);
  }
  HRESULT GetPackageNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetPackageNamesFromIndex(names);
  }
  HRESULT GetNewablePackageNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetNewablePackageNamesFromIndex(names);
  }
  HRESULT GetPackageNameFromIndex(const QAVUnicodeString& typeName, QAVUnicodeString& packageName) override {
    return this->impl().GetPackageNameFromIndex(typeName, packageName);
  }
  HRESULT GetNewableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                       QAVListValQAVUnicodeString& labels, QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetNewableTypeNamesFromIndex(packageName, names, labels, icons);
  }
  HRESULT GetSearchableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels,
                                          QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetSearchableTypeNamesFromIndex(packageName, names, labels, icons);
  }
  HRESULT GetSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) override {
    return this->impl().GetSubTypeNamesFromIndex(typeName, names);
  }
  HRESULT GetSpecializationTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                              QAVListValQAVUnicodeString& names) override {
    return this->impl().GetSpecializationTypeNamesFromIndex(typeName, names);
  }
  HRESULT GetSpecializationSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                                 QAVListValQAVUnicodeString& labels,
                                                 QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetSpecializationSubTypeNamesFromIndex(typeName, names, labels, icons);
  }
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, const QAVUnicodeString& ownerTypeName,
                                             QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetInsertableSubTypeNamesFromIndex(typeName, ownerTypeName, names, labels, icons);
  }
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                             QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetInsertableSubTypeNamesFromIndex(typeName, names, labels, icons);
  }
  HRESULT GetNewableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels,
                                          QAVListValQAVUnicodeString& icons) override {
    return this->impl().GetNewableSubTypeNamesFromIndex(typeName, names, labels, icons);
  }
  HRESULT GetJyrAbstractStatusFromIndex(const QAVUnicodeString& typeName, unsigned char& isAbstract) override {
    return this->impl().GetJyrAbstractStatusFromIndex(typeName, isAbstract);
  }
  HRESULT GetUIDataFromIndex(const QAVUnicodeString& typeName, unsigned char& availableNew,
                             unsigned char& availableInsert, unsigned char& availableOBR,
                             unsigned char& availableOffLine, unsigned char& searchable,
                             unsigned char& jyrAbstract) override {
    return this->impl().GetUIDataFromIndex(typeName, availableNew, availableInsert, availableOBR, availableOffLine,
                                           searchable, jyrAbstract);
  }
  HRESULT GetModelerNames(QAVListValQAVUnicodeString& names) const override {
    return this->impl().GetModelerNames(names);
  }
  HRESULT GetAvailablePackageNames(const QAVUnicodeString& extensions, QAVListValQAVUnicodeString& names) override {
    return this->impl().GetAvailablePackageNames(extensions, names);
  }
  HRESULT GetUsableExtensionNamesForType(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) override {
    return this->impl().GetUsableExtensionNamesForType(typeName, names);
  }
  unsigned char IsNewTypingActive() const override { return this->impl().IsNewTypingActive(); }
  unsigned int GetLastModTimestamp() const override { return this->impl().GetLastModTimestamp(); }
  HRESULT GetTree(WEMDicTYPE kind, const QAVUnicodeString& rootName, QAVRawCollint& depths,
                  QAVListPtrIUnknown* elements, int maxDepth, unsigned char extensionsOnly) override {
    return this->impl().GetTree(kind, rootName, depths, elements, maxDepth, extensionsOnly);
  }
  HRESULT LoadAdmin(const QAVString& name, unsigned char loadPackages, bool buildTime) override {
    return this->impl().LoadAdmin(name, loadPackages, buildTime);
  }
  HRESULT LoadAdminFromDir(const QAVString& name, const QAVString& directory, unsigned char loadPackages,
                           unsigned char failOnError) override {
    return this->impl().LoadAdminFromDir(name, directory, loadPackages, failOnError);
  }
  HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                              const QAVUnicodeString& level, QAVUnicodeString& path) const override {
    return this->impl().GetMetadataFilePath(packageName, extension, level, path);
  }
  HRESULT GetStreamParser(QAVISAXXMLReader_var& reader) const override { return this->impl().GetStreamParser(reader); }
  HRESULT GetLoadedPackageNames(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetLoadedPackageNames(names);
  }
  HRESULT SaveAdminAsXMLFile(const QAVUnicodeString& fileName) const override {
    return this->impl().SaveAdminAsXMLFile(fileName);
  }
  HRESULT GetAdminStreamParser(QAVISAXXMLReader_var& reader) override {
    return this->impl().GetAdminStreamParser(reader);
  }
  unsigned char IsAdminLoaded() const override { return this->impl().IsAdminLoaded(); }
  HRESULT LoadAdminFromStream(const QAVUnicodeString& text, unsigned char loadPackages) override {
    return this->impl().LoadAdminFromStream(text, loadPackages);
  }
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                             WEMDicCONTENT content, int processComments) override {
    return this->impl().LoadPackageFromDir(directories, name, persistence, content, processComments);
  }
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                             int processComments) override {
    return this->impl().LoadPackageFromDir(directories, name, persistence, processComments);
  }
  HRESULT LoadPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) override {
    return this->impl().LoadPackage(name, package);
  }
  HRESULT LoadPackage(const QAVUnicodeString& name) override { return this->impl().LoadPackage(name); }
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, WEMDicCONTENT content,
                      int processComments) override {
    return this->impl().LoadPackage(name, persistence, content, processComments);
  }
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, int processComments) override {
    return this->impl().LoadPackage(name, persistence, processComments);
  }
  HRESULT LoadPackage(const QAVString* name, int processComments) override {
    return this->impl().LoadPackage(name, processComments);
  }
  HRESULT BuildXMLFile(const QAVUnicodeString& packageName, const QAVUnicodeString& directory,
                       QAVUnicodeString& path) override {
    return this->impl().BuildXMLFile(packageName, directory, path);
  }
  HRESULT LoadStream(const QAVUnicodeString& text) override { return this->impl().LoadStream(text); }
  HRESULT LoadMetadataStreamFromCache(const QAVUnicodeString& cacheId) override {
    return this->impl().LoadMetadataStreamFromCache(cacheId);
  }
  HRESULT LoadAdminStreamFromCache(const QAVUnicodeString& cacheId) override {
    return this->impl().LoadAdminStreamFromCache(cacheId);
  }
  HRESULT SetServerIdForCache(const QAVUnicodeString& serverId) override {
    return this->impl().SetServerIdForCache(serverId);
  }
  HRESULT GetModelerNamesFromIndex(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetModelerNamesFromIndex(names);
  }
  HRESULT LoadPackageFromCache(const QAVUnicodeString& name) override {
    return this->impl().LoadPackageFromCache(name);
  }
  HRESULT loadModelerFromCache(const QAVUnicodeString& name) override {
    return this->impl().LoadModelerFromCache(name);
  }
  HRESULT LoadPackageFromRunTimeView(const QAVUnicodeString& names) override {
    return this->impl().LoadPackageFromRunTimeView(names);
  }
  HRESULT LoadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory) override {
    return this->impl().LoadPackageFromDirectory(names, directory);
  }
  HRESULT ReloadJyrDictionary() override { return this->impl().ReloadJyrDictionary(); }
  HRESULT SavePackageToDir(const QAVString* directory, const QAVString* name, WEMDicPERSISTENT persistence) override {
    return this->impl().SavePackageToDir(directory, name, persistence);
  }
  HRESULT RemovePackage(const QAVString* name) override { return this->impl().RemovePackage(name); }
  HRESULT RemoveEnvironment(const QAVUnicodeString& name) override { return this->impl().RemoveEnvironment(name); }
  HRESULT CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) override {
    return this->impl().CreateEnvironment(name, environment);
  }
  HRESULT GetPrimitive(WEMDicPRIMITIVEType type, WEMIDicPrimitive** primitive) override {
    return this->impl().GetPrimitive(type, primitive);
  }
  HRESULT GetClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                             const QAVUnicodeString& coreTypeName, WEMIDicClass** found) override {
    return this->impl().GetClassFromTypeId(modelerName, packageName, coreTypeName, found);
  }
  HRESULT GetRelationClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                     const QAVUnicodeString& coreTypeName, WEMIDicRelationClass** found) override {
    return this->impl().GetRelationClassFromTypeId(modelerName, packageName, coreTypeName, found);
  }
  HRESULT GetExtensionFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                 const QAVUnicodeString& coreTypeName, WEMIDicExtension** found) override {
    return this->impl().GetExtensionFromTypeId(modelerName, packageName, coreTypeName, found);
  }
  HRESULT GetEnvironmentNames(QAVListValQAVUnicodeString& names) const override {
    return this->impl().GetEnvironmentNames(names);
  }
  HRESULT GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const override {
    return this->impl().GetEnvironment(name, environment);
  }
  HRESULT GetClassListByDatabaseName(const QAVUnicodeString& databaseName, QAVListPtrIUnknown* classes) override {
    return this->impl().GetClassListByDatabaseName(databaseName, classes);
  }
  HRESULT GetRelationClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                             QAVListPtrIUnknown* relationClasses) override {
    return this->impl().GetRelationClassListByDatabaseName(databaseName, relationClasses);
  }
  HRESULT RemoveMasks() override { return this->impl().RemoveMasks(); }
  HRESULT GetDiscipline(const QAVUnicodeString& name, WEMIDicDiscipline_var& discipline) override {
    return this->impl().GetDiscipline(name, discipline);
  }
  HRESULT GetDiscipline(const QAVString& name, WEMIDicDiscipline** discipline) override {
    return this->impl().GetDiscipline(name, discipline);
  }
  HRESULT IsApplicationServiceAvailable(const char* name) override {
    return this->impl().IsApplicationServiceAvailable(name);
  }
  HRESULT CreatePackage(const QAVString* name, const QAVDbBinary* uuid, const QAVString* unused,
                        WEMIDicPackage** package) override {
    return this->impl().CreatePackage(name, uuid, unused, package);
  }
  HRESULT SearchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrIUnknown* elements) override {
    return this->impl().SearchByName(kind, name, elements);
  }
  HRESULT SearchByName(const QAVString* name, QAVListPtrIUnknown* elements) override {
    return this->impl().SearchByName(name, elements);
  }
  HRESULT Search(const QAVDbBinary* uuid, WEMIDicElementH** element) override {
    return this->impl().Search(uuid, element);
  }
  HRESULT SearchClassByName(const QAVUnicodeString& name, WEMIDicClass** found) override {
    return this->impl().GetClass(name, found);
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) override {
    return this->impl().GetSemanticRelation(name, relation);
  }
  HRESULT GetPackages(QAVListValWEMIDicPackage_var& packages) override { return this->impl().GetPackages(packages); }
  HRESULT GetPackages(QAVListPtrIUnknown* packages, unsigned char withoutResources) override {
    return this->impl().GetPackages(packages, withoutResources);
  }
  HRESULT GetOrphanExtensions(QAVListValWEMIDicExtension_var& extensions) override {
    return this->impl().GetOrphanExtensions(extensions);
  }
  HRESULT GetOrphanExtensions(QAVListPtrIUnknown* extensions) override {
    return this->impl().GetOrphanExtensions(extensions);
  }
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName,
                                               QAVListValWEMIDicClass_var& classes) override {
    return this->impl().GetClassListByRelationClassSubClause(relationClassName, subClauseName, classes);
  }
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName,
                                               QAVListPtrIUnknown* classes) override {
    return this->impl().GetClassListByRelationClassSubClause(relationClassName, subClauseName, classes);
  }
  HRESULT GetGlobalFunctions(QAVListPtrIUnknown* functions) override {
    return this->impl().GetGlobalFunctions(functions);
  }
  HRESULT GetElementByURL(const QAVDbBinary& url, WEMIDicElement** element) override {
    return this->impl().GetElementByURL(url, element);
  }
  HRESULT GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) override {
    return this->impl().GetModelerName(packageName, modelerName);
  }
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass_var& found) override {
    return this->impl().GetGenericClassFromTypeId(modelerName, packageName, coreTypeName, found);
  }
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass** found) override {
    return this->impl().GetGenericClassFromTypeId(modelerName, packageName, coreTypeName, found);
  }
  HRESULT GetListOfGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                          const QAVUnicodeString& coreTypeName,
                                          QAVListValWEMIDicGenericClass_var& found) override {
    return this->impl().GetListOfGenericClassFromTypeId(modelerName, packageName, coreTypeName, found);
  }
};
