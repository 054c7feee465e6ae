#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/system/QAVDbBinary.h"

/// The root of the dictionary: loads packages and looks their elements up. GetWEMIDicMgr hands it out.
///
/// Every interface pointer that an operation of any interface hands out, alone or in a list of pointers, carries one
/// reference, which the caller releases. Nothing here takes a lock: callers serialise their calls.
class WEMIDicMgr : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicMgr, QAVBaseUnknown, "{8A46E301-AFEC-0000-0280-030BF0000000}");

  // Lookups by name
  //
  // They answer from the loaded packages. On a miss, the ones that say so load the package that the metadata index
  // names for the name, and look once more; but only outside build-time mode, in a dictionary that has an index and can
  // load one package alone: one that keeps its cache package by package (IncrementalLoading=1 or
  // NYXDIC_BuildStreamCacheByPackage), which the package then comes from, or one that NYXDictionaryFactory loaded,
  // which reads it from its file. There such a miss loads whatever the caller's `loadPackageIfNeeded` says, unless the
  // process has the environment variable NYXDIC_Incremental_ActivateLoadPackageIfNeeded: then it loads only when the
  // flag is set. Elsewhere a miss loads nothing, and so does one that asks a cache that the dictionary did not start
  // from (LoadMetadataStreamFromCache), as after LoadPackage from the package files. A miss writes no line and leaves a
  // handle null; a load that it asks for may write, and one that fails does for GetGenericClass, GetPathType and
  // GetGlobalSimple. docs/hosting.md says more.

  /// The package of that name; E_FAIL for a null name. With incremental loading, one that is not loaded yet is loaded
  /// from where a miss would load it, as said above, whatever the flags; E_FAIL when that load fails.
  virtual HRESULT GetPackage(const QAVString* name, WEMIDicPackage** package) = 0;
  /// The same, for a name given as a Unicode text.
  virtual HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) = 0;
  /// The same, into a handle.
  virtual HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage_var& package) = 0;
  /// The class of that name, as the form with a handle and the flag off answers it, but never by the factory's rule
  /// that follows. Deprecated: prefer that form.
  virtual HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass** found) = 0;
  /// The class or extension of that name, after a load on a miss as said above; E_FAIL when there is none. Even under
  /// NYXDIC_Incremental_ActivateLoadPackageIfNeeded, a dictionary that NYXDictionaryFactory loaded with incremental
  /// loading loads on a miss whatever the flag.
  virtual HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass_var& found,
                           unsigned char loadPackageIfNeeded) = 0;
  /// The relation class of that name, among the loaded packages only: this form never loads.
  virtual HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass** found) = 0;
  /// The same, into a handle, with a load on a miss as GetClass has.
  virtual HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass_var& found,
                                   unsigned char loadPackageIfNeeded) = 0;
  /// The extension of that name, with a load on a miss as GetClass has.
  virtual HRESULT GetExtension(const QAVUnicodeString& name, WEMIDicExtension_var& found,
                               unsigned char loadPackageIfNeeded) = 0;
  /// The class, relation class or extension of that name, with a load on a miss as said above.
  virtual HRESULT GetGenericClass(const QAVUnicodeString& name, WEMIDicGenericClass_var& found,
                                  unsigned char loadPackageIfNeeded) = 0;
  /// Obsolete: always E_FAIL. Use the form with a handle.
  virtual HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicSubRelationship** found) = 0;
  /// The path type of that name, with a load on a miss as GetClass has.
  virtual HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicPathType_var& found,
                              unsigned char loadPackageIfNeeded) = 0;
  /// The unique keys that a class or relation class shares with an extension.
  virtual HRESULT GetUniqueKeys(const QAVUnicodeString& className, const QAVUnicodeString& extensionName,
                                QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) = 0;
  /// The unique keys of a class or relation class, the inherited ones too unless `ownOnly`.
  virtual HRESULT GetUniqueKeys(const QAVUnicodeString& className, QAVListValWEMIDicUniqueKey_var& keys,
                                unsigned char ownOnly) = 0;
  /// The function of that name.
  virtual HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction*& function) = 0;
  /// The same, into a handle.
  virtual HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) = 0;
  /// The procedure of that name, among the procedure files read so far; S_FALSE when there is none. A procedure file
  /// is read with a loaded package that refers to it: docs/hosting.md says when.
  virtual HRESULT GetProcedure(const QAVString& name, WEMIDicProcedure** procedure) = 0;
  /// The global attribute of that name, with a load on a miss as GetClass has.
  virtual HRESULT GetGlobalSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple,
                                  unsigned char loadPackageIfNeeded) = 0;
  /// The class rule of that name.
  virtual HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) = 0;
  /// The enumeration of that name, as a type of the knowledge library; S_FALSE when there is none.
  virtual HRESULT GetEnumType(const QAVUnicodeString& name, QAVIType_var& type) = 0;
  /// The elements of one kind that an end of a relation class may connect.
  virtual HRESULT GetTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                        const QAVUnicodeString& subClauseName,
                                                        QAVListValWEMIDicElement_var& targets, WEMDicTYPE kind) = 0;
  /// The modeler of that name.
  virtual HRESULT GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) = 0;

  // The index, which knows the types of packages that are not loaded

  /// The packages that the index knows.
  virtual HRESULT GetPackageNamesFromIndex(QAVListValQAVUnicodeString& names) = 0;
  /// Adds the packages that have a creatable type, then sorts the list; E_FAIL when it stays empty.
  virtual HRESULT GetNewablePackageNamesFromIndex(QAVListValQAVUnicodeString& names) = 0;
  /// The package that declares a type.
  virtual HRESULT GetPackageNameFromIndex(const QAVUnicodeString& typeName, QAVUnicodeString& packageName) = 0;
  /// The creatable types of a package (of all, for an empty name); S_FALSE when there is none.
  virtual HRESULT GetNewableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                               QAVListValQAVUnicodeString& labels,
                                               QAVListValQAVUnicodeString& icons) = 0;
  /// The same for the searchable types.
  virtual HRESULT GetSearchableTypeNamesFromIndex(const QAVUnicodeString& packageName,
                                                  QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& labels,
                                                  QAVListValQAVUnicodeString& icons) = 0;
  /// The direct sub types of a type; S_FALSE when there is none, E_FAIL for an unknown type.
  virtual HRESULT GetSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) = 0;
  /// The specializations of a modeler type.
  virtual HRESULT GetSpecializationTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                                      QAVListValQAVUnicodeString& names) = 0;
  /// The same, with their labels and icons.
  virtual HRESULT GetSpecializationSubTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                                         QAVListValQAVUnicodeString& names,
                                                         QAVListValQAVUnicodeString& labels,
                                                         QAVListValQAVUnicodeString& icons) = 0;
  /// The sub types of a modeler type that can be inserted under the given type.
  virtual HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                                     const QAVUnicodeString& ownerTypeName,
                                                     QAVListValQAVUnicodeString& names,
                                                     QAVListValQAVUnicodeString& labels,
                                                     QAVListValQAVUnicodeString& icons) = 0;
  /// The same, under any type.
  virtual HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                                     QAVListValQAVUnicodeString& names,
                                                     QAVListValQAVUnicodeString& labels,
                                                     QAVListValQAVUnicodeString& icons) = 0;
  /// The sub types of a modeler type that can be created.
  virtual HRESULT GetNewableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                                  QAVListValQAVUnicodeString& labels,
                                                  QAVListValQAVUnicodeString& icons) = 0;
  /// Whether a type is abstract for the knowledge language; E_FAIL for an unknown type.
  virtual HRESULT GetJyrAbstractStatusFromIndex(const QAVUnicodeString& typeName, unsigned char& isAbstract) = 0;
  /// Where a user interface may offer a type; E_FAIL for an unknown type.
  virtual HRESULT GetUIDataFromIndex(const QAVUnicodeString& typeName, unsigned char& availableNew,
                                     unsigned char& availableInsert, unsigned char& availableOBR,
                                     unsigned char& availableOffLine, unsigned char& searchable,
                                     unsigned char& jyrAbstract) = 0;

  // The model as a whole

  /// The names of the modelers.
  virtual HRESULT GetModelerNames(QAVListValQAVUnicodeString& names) const = 0;
  /// The packages that have a file with one of these extensions on the search path.
  virtual HRESULT GetAvailablePackageNames(const QAVUnicodeString& extensions, QAVListValQAVUnicodeString& names) = 0;
  /// The extensions whose scope holds the type or one of its super classes.
  virtual HRESULT GetUsableExtensionNamesForType(const QAVUnicodeString& typeName,
                                                 QAVListValQAVUnicodeString& names) = 0;
  /// Whether the loaded stream declared the new typing.
  virtual unsigned char IsNewTypingActive() const = 0;
  /// A counter that grows when packages are loaded or removed or environments change: a copy that saw another is stale.
  virtual unsigned int GetLastModTimestamp() const = 0;
  /// The inheritance tree under a type: its elements, and the depth of each.
  virtual HRESULT GetTree(WEMDicTYPE kind, const QAVUnicodeString& rootName, QAVRawCollint& depths,
                          QAVListPtrIUnknown* elements, int maxDepth, unsigned char extensionsOnly) = 0;

  // Loading and saving

  /// Loads an administration file from the search path, and on request the packages it names.
  virtual HRESULT LoadAdmin(const QAVString& name, unsigned char loadPackages, bool buildTime) = 0;
  /// The same from a directory; S_FALSE when that administration is loaded already.
  virtual HRESULT LoadAdminFromDir(const QAVString& name, const QAVString& directory, unsigned char loadPackages,
                                   unsigned char failOnError) = 0;
  /// Where a package's file lies on the search path.
  virtual HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                                      const QAVUnicodeString& level, QAVUnicodeString& path) const = 0;
  /// A reader that loads the dictionary stream that it is given to parse.
  virtual HRESULT GetStreamParser(QAVISAXXMLReader_var& reader) const = 0;
  /// The names of the loaded packages.
  virtual HRESULT GetLoadedPackageNames(QAVListValQAVUnicodeString& names) = 0;
  /// Writes the administration data to a file.
  virtual HRESULT SaveAdminAsXMLFile(const QAVUnicodeString& fileName) const = 0;
  /// A reader that loads the administration stream that it is given to parse. A stream that fails leaves nothing of
  /// it, and not its CacheId.
  virtual HRESULT GetAdminStreamParser(QAVISAXXMLReader_var& reader) = 0;
  /// Whether administration data is loaded.
  virtual unsigned char IsAdminLoaded() const = 0;
  /// Not supported: always E_FAIL. Use GetAdminStreamParser.
  virtual HRESULT LoadAdminFromStream(const QAVUnicodeString& text, unsigned char loadPackages) = 0;
  /// Loads a package from the given directories; comments are read on request.
  virtual HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                                     WEMDicCONTENT content, int processComments) = 0;
  /// The same, without the content argument, which has no effect.
  virtual HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT persistence,
                                     int processComments) = 0;
  /// Loads a package with its prerequisites, and hands it out.
  virtual HRESULT LoadPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) = 0;
  /// Loads a package with its prerequisites, or several, separated by ";". A load that fails leaves nothing behind.
  /// An empty name is refused: E_FAIL, with the error line "Input argument 'iPackageNames' is NULL", which a
  /// dictionary that loads from a cache precedes with "Invalid input argument, iPackageNames is NULL". Behaviour files
  /// are no packages: "X.proc" is refused too.
  virtual HRESULT LoadPackage(const QAVUnicodeString& name) = 0;
  /// The older form; only the name counts.
  virtual HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, WEMDicCONTENT content,
                              int processComments) = 0;
  /// The older form; only the name counts.
  virtual HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, int processComments) = 0;
  /// The older form; only the name counts.
  virtual HRESULT LoadPackage(const QAVString* name, int processComments) = 0;
  /// Writes a package as an XML file, and tells which.
  virtual HRESULT BuildXMLFile(const QAVUnicodeString& packageName, const QAVUnicodeString& directory,
                               QAVUnicodeString& path) = 0;
  /// Loads the packages of a text one by one, as package files; prefer GetStreamParser. The text is searched for
  /// `<Package ` and `</Package>`, not read as XML, so behaviour packages in it are not read, and the packages loaded
  /// before one that fails stay. docs/hosting.md says more.
  virtual HRESULT LoadStream(const QAVUnicodeString& text) = 0;
  /// Loads the model from the cache of that identifier. A start that fails, and leaves none of the cache's packages
  /// loaded, leaves the cache identifier as it was, for the server's stream to give its own.
  virtual HRESULT LoadMetadataStreamFromCache(const QAVUnicodeString& cacheId) = 0;
  /// Loads the administration data from the cache of that identifier. A cache that cannot be read leaves nothing of
  /// it, and is deleted, for the server's stream to write it again.
  virtual HRESULT LoadAdminStreamFromCache(const QAVUnicodeString& cacheId) = 0;
  /// Names the server whose model the caches hold.
  virtual HRESULT SetServerIdForCache(const QAVUnicodeString& serverId) = 0;
  /// The modelers that the index knows.
  virtual HRESULT GetModelerNamesFromIndex(QAVListValQAVUnicodeString& names) = 0;
  /// Loads a package from the cache. An empty name is refused: E_FAIL, with the error line "Invalid input argument,
  /// iPackageNames is NULL".
  virtual HRESULT LoadPackageFromCache(const QAVUnicodeString& name) = 0;
  /// Loads the packages of a modeler from the cache.
  virtual HRESULT loadModelerFromCache(const QAVUnicodeString& name) = 0;
  HRESULT LoadModelerFromCache(const QAVUnicodeString& name) { return loadModelerFromCache(name); }
  /// Loads packages from their files on the search path. An empty name is refused as by LoadPackage.
  virtual HRESULT LoadPackageFromRunTimeView(const QAVUnicodeString& names) = 0;
  /// Loads packages from their files in a directory. An empty name is refused as by LoadPackage.
  virtual HRESULT LoadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory) = 0;
  /// Publishes every loaded package to the knowledge library again.
  virtual HRESULT ReloadJyrDictionary() = 0;
  /// Writes a package's file into a directory.
  virtual HRESULT SavePackageToDir(const QAVString* directory, const QAVString* name, WEMDicPERSISTENT persistence) = 0;
  /// Takes a package and its elements out of the dictionary; S_FALSE when no package of that name is loaded. The
  /// packages that use it stay loaded, and what they point to in it stays unbound until a later load brings a package
  /// of that name back: meanwhile a class derived from one of its classes answers without its super classes from
  /// there on, and without the attributes that it inherits from them.
  virtual HRESULT RemovePackage(const QAVString* name) = 0;
  /// Removes an environment.
  virtual HRESULT RemoveEnvironment(const QAVUnicodeString& name) = 0;
  /// Makes an empty environment.
  virtual HRESULT CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) = 0;

  // Other lookups

  /// The primitive of that type; E_FAIL when there is none.
  virtual HRESULT GetPrimitive(WEMDicPRIMITIVEType type, WEMIDicPrimitive** primitive) = 0;
  /// The class of a package that descends from a core type. Deprecated: prefer GetGenericClassFromTypeId.
  virtual HRESULT GetClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                     const QAVUnicodeString& coreTypeName, WEMIDicClass** found) = 0;
  /// The same for a relation class.
  virtual HRESULT GetRelationClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                             const QAVUnicodeString& coreTypeName, WEMIDicRelationClass** found) = 0;
  /// The same for an extension.
  virtual HRESULT GetExtensionFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                         const QAVUnicodeString& coreTypeName, WEMIDicExtension** found) = 0;
  /// The names of the environments.
  virtual HRESULT GetEnvironmentNames(QAVListValQAVUnicodeString& names) const = 0;
  /// The environment of that name.
  virtual HRESULT GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const = 0;
  /// Appends the classes that are stored under that name.
  virtual HRESULT GetClassListByDatabaseName(const QAVUnicodeString& databaseName, QAVListPtrIUnknown* classes) = 0;
  /// Appends the relation classes that are stored under that name.
  virtual HRESULT GetRelationClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                                     QAVListPtrIUnknown* relationClasses) = 0;
  /// Removes the masks of every package.
  virtual HRESULT RemoveMasks() = 0;
  /// The discipline of that name; S_FALSE when there is none.
  virtual HRESULT GetDiscipline(const QAVUnicodeString& name, WEMIDicDiscipline_var& discipline) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetDiscipline(const QAVString& name, WEMIDicDiscipline** discipline) = 0;
  /// S_OK when the application service of that name can be used.
  virtual HRESULT IsApplicationServiceAvailable(const char* name) = 0;
  /// Makes an empty package.
  virtual HRESULT CreatePackage(const QAVString* name, const QAVDbBinary* uuid, const QAVString* unused,
                                WEMIDicPackage** package) = 0;
  /// The elements of that kind and name.
  virtual HRESULT SearchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrIUnknown* elements) = 0;
  /// The elements of that name, of any kind.
  virtual HRESULT SearchByName(const QAVString* name, QAVListPtrIUnknown* elements) = 0;
  /// The element that has this uuid.
  virtual HRESULT Search(const QAVDbBinary* uuid, WEMIDicElementH** element) = 0;
  /// GetClass under another name.
  virtual HRESULT SearchClassByName(const QAVUnicodeString& name, WEMIDicClass** found) = 0;
  /// The semantic relation of that name.
  virtual HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) = 0;
  /// Replaces the list's content with the loaded packages, in order of loading.
  virtual HRESULT GetPackages(QAVListValWEMIDicPackage_var& packages) = 0;
  /// Appends the loaded packages, on request without those of modeler type "Resources".
  virtual HRESULT GetPackages(QAVListPtrIUnknown* packages, unsigned char withoutResources) = 0;
  /// The extensions that have no scope, own or inherited.
  virtual HRESULT GetOrphanExtensions(QAVListValWEMIDicExtension_var& extensions) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetOrphanExtensions(QAVListPtrIUnknown* extensions) = 0;
  /// The classes that an end of a relation class may connect. Deprecated: prefer GetTargetListByRelationClassSubClause.
  virtual HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                       const QAVUnicodeString& subClauseName,
                                                       QAVListValWEMIDicClass_var& classes) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                       const QAVUnicodeString& subClauseName,
                                                       QAVListPtrIUnknown* classes) = 0;
  /// The functions of the package "PLMGlobalFunctions"; S_FALSE when it is not loaded.
  virtual HRESULT GetGlobalFunctions(QAVListPtrIUnknown* functions) = 0;
  /// The element at an address that WEMIDicElement::GetURL gave.
  virtual HRESULT GetElementByURL(const QAVDbBinary& url, WEMIDicElement** element) = 0;
  /// The modeler that the index names for a package; "" and S_FALSE for none, its name and S_FALSE for an unknown one.
  virtual HRESULT GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) = 0;
  /// The class, relation class or extension of a package that descends from a core type.
  virtual HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                            const QAVUnicodeString& coreTypeName, WEMIDicGenericClass_var& found) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                            const QAVUnicodeString& coreTypeName, WEMIDicGenericClass** found) = 0;
  /// Appends all of them; E_FAIL when the list stays empty.
  virtual HRESULT GetListOfGenericClassFromTypeId(const QAVUnicodeString& modelerName,
                                                  const QAVUnicodeString& packageName,
                                                  const QAVUnicodeString& coreTypeName,
                                                  QAVListValWEMIDicGenericClass_var& found) = 0;
};

inline constexpr const IID& IID_WEMIDicMgr = WEMIDicMgr::interfaceId;
