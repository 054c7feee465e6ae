#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicQueue.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/collections/QAVLists.h"

class NyxBehaveDictionary;
class NyxDicAbendInfo;
class NyxDicAdminDomain;
class NyxDicAdminEnvironment;
class NyxDicAdminLocalSite;
class NyxDicAdminObj;
class NyxDicAdminProject;
class NyxDicAdminRegistry;
class NyxDicAttribute;
class NyxDicCacheIdentity;
class NyxDicCacheReader;
class NyxDicCacheWriter;
class NyxDicCheckError;
class NyxDicCheckErrorLog;
class NyxDicDiscipline;
class NyxDicEmofElement;
class NyxDicEmofPackage;
class NyxDicEnvironment;
class NyxDicEnvironment_ABC;
class NyxDicEnvironments;
class NyxDicExtension;
class NyxDicGenericClass;
class NyxDicIndex;
class NyxDicIndexRecord;
class NyxDicLookup;
class NyxDicModelers;
class NyxDicPackage;
class NyxDicPackageFinder;
class NyxDicPathType;
class NyxDicPendingReferences;
class NyxDicPrimitive;
class NyxDicPrimitiveTable;
class NyxDicQualifyingPackages;
class NyxDicRegistry;
class NyxDicRelationClass;
class NyxDicResolver;
class NyxDicSearchPaths;
class NyxDicStartupLists;
class NyxDicUsableExtensions;
class NyxDicXMLEscapes;
class NyxDikFunction;
struct QAVROLevelInfo;
enum class NyxDicSought;

using QAVListPtrNyxDicCheckError = QAVListPtr<const NyxDicCheckError>;

/// The dictionary of the process: it owns every element, and answers `WEMIDicMgr`.
///
/// This class is a facade. The state lives in collaborators, listed at the end, and each section below hands its
/// operations to one or two of them. Operations that begin with a capital hand out interfaces, with one reference for
/// the caller; the others return borrowed pointers, valid until the element is removed, and null for a miss.
class NyxDictionary : public NyxDicNamed {
  QAV_DECLARE_CLASS(NyxDictionary, NyxDicNamed);

 public:
  /// Reads the start-up settings; loads no package. `fromFactory` says that a provider is going to fill it.
  explicit NyxDictionary(bool fromFactory);
  ~NyxDictionary() override;

  /// Ends the dictionary's work at process exit: prints the check errors and writes the crash information when asked
  /// to. The elements are only freed under the test tool or with `NYXDIC_RemoveNyxDicObjOnFlush`.
  virtual HRESULT Flush();

  NyxDictionary* dictionary() const override { return const_cast<NyxDictionary*>(this); }

  // ---- Modes and start-up settings ----------------------------------------------------------------------------------

  /// Declarations are checked as they load, and nothing is loaded on demand.
  bool isBuildTime() const { return _isBuildTime; }
  /// There is no way back.
  void setBuildTimeMode();
  HRESULT GetCheckIntegrity(unsigned char& isBuildTime) const;
  /// A package that is asked for and missing is loaded.
  bool isIncrementalLoading() const { return _isIncrementalLoading; }
  bool isFromFactory() const { return fromFactory_; }
  /// A provider takes the dictionary over: from now on it is in factory mode, and has no administration.
  void disableAdmin() { fromFactory_ = true; }
  /// References are resolved from their names, even where a uuid is given.
  bool isSolveRefByName() const { return _SolveRefByName; }
  void setNewTyping(unsigned char on) { _newTyping = on != 0; }
  unsigned char IsNewTypingActive() const { return _newTyping; }
  /// The one known mode is "EmptyStringAsDefaultValue".
  static unsigned char isActiveMode(const QAVUnicodeString& mode);
  /// `S_OK` when the service is loaded and usable, `S_FALSE` when it is not loaded, `E_NOTIMPL` when it is switched
  /// off.
  HRESULT IsApplicationServiceAvailable(const char* name) const;

  const NyxDicSearchPaths& paths() const { return *_paths; }
  const NyxDicStartupLists& startupLists() const { return *_startupLists; }
  QAVUnicodeString getReleaseLevel() const;
  QAVUnicodeString getRunTimeViewDirectories() const;
  QAVUnicodeString getStarterPackagesNames() const;
  /// `S_FALSE` when the level is the current one, or when `NYXDIC_AllowDictionaryLevel` does not allow another. Fails
  /// when anything but the resource packages is loaded; those are removed.
  HRESULT SetDictionaryLevel(const QAVUnicodeString& level);
  HRESULT SetDictionaryLevel(const QAVROLevelInfo& info);
  /// Goes back to the platform's level.
  HRESULT SetDictionaryLevel();

  /// Applies the five XML escapes and those of "EscapeToXML.txt", in place.
  void EscapeToXML(QAVUnicodeString& text) const;
  void EscapeNameToXML(QAVUnicodeString& name) const { EscapeToXML(name); }

  // ---- Registry -----------------------------------------------------------------------------------------------------

  const NyxDicRegistry& registry() const { return *_registry; }

  /// Registers the element and takes over the caller's reference, also on failure: an element whose uuid is in use is
  /// released.
  HRESULT InsertAndSteal(NyxDicObj* element);
  /// Takes the element out of every index and queue, and releases the registry's reference.
  HRESULT DeleteAndDestroy(NyxDicObj* element);
  /// Gives a registered element another uuid. Fails, changing nothing, when another element has it.
  HRESULT changeUuid(NyxDicObj& element, const QAVUuid& uuid);
  /// Renames a registered element, in the name index and the package list too. Fails, changing nothing, for a package
  /// when another one has that name.
  HRESULT rename(NyxDicObj& element, const NyxDicIdentificator& name);
  HRESULT insertIntoDatabaseNameIndex(const NyxDicIdentificator& databaseName, NyxDicObj* element);

  NyxDicObj* search_Obj(const QAVUuid& uuid) const;
  HRESULT Search(const QAVDbBinary* uuid, WEMIDicElementH** element) const;
  /// The elements of that name that packages declare directly, in order of registration. `WEMDicUNDEF` matches every
  /// kind, and `WEMDicCLASS` matches extensions too unless `exactKind` is set.
  std::vector<NyxDicObj*> searchByName(WEMDicTYPE kind, const NyxDicIdentificator& name, unsigned char exactKind) const;
  /// The one loaded element of the kind and name of a removed one, or null: what a link that names nothing, because a
  /// caller set it, binds to again once a load brings that element back.
  NyxDicObj* namesakeOf(const NyxDicObj& removed) const;
  /// The same into a list, which is emptied first. Finding nothing is a failure.
  HRESULT searchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrNyxDicObj* elements,
                       unsigned char exactKind) const;
  /// Finding nothing is no failure: the list is then empty.
  HRESULT SearchByName(WEMDicTYPE kind, const QAVString* name, QAVListPtrIUnknown* elements) const;
  /// The package of that name, then each package's child of that name.
  HRESULT SearchByName(const QAVString* name, QAVListPtrIUnknown* elements) const;

  /// "?" for a kind that has no tag.
  static QAVUnicodeString getTagForType(WEMDicTYPE kind);
  /// Marks a uuid text as a placeholder, by its first four digits. An empty text becomes a fresh placeholder.
  static HRESULT depreciateUuid(QAVUnicodeString& uuid);
  static bool isDepreciatedUuid(const QAVUnicodeString& uuid);

  /// Counts the changes to what is loaded, so that callers know when their own caches are stale.
  unsigned int GetLastModTimestamp() const { return _lastModTimestamp; }
  HRESULT SetLastModTimestamp();

  // ---- Packages -----------------------------------------------------------------------------------------------------

  /// The loaded packages, in order of loading.
  const NyxHashList& packages() const { return _packages; }
  QAVListPtr<NyxDicPackage> getPackages() const;
  /// The loaded package of exactly that name. Never loads.
  NyxDicPackage* findPackage(std::string_view name) const;
  bool isPackageLoaded(const QAVUnicodeString& name) const;
  /// The package named by the text before the first ".". Loads it when loading is incremental.
  NyxDicPackage* getPackage(const QAVUnicodeString& name);
  NyxDicPackage* getPackage(const QAVString& name);

  /// Fails when the name or the uuid is in use, and then leaves `package` alone.
  HRESULT createPackage(const QAVString* name, const QAVDbBinary* uuid, NyxDicPackage*& package);
  HRESULT CreatePackage(const QAVString* name, const QAVDbBinary* uuid, const QAVString*, WEMIDicPackage** package);
  /// Removes the package with all its elements. `S_FALSE` when it is not loaded. The elements of other packages that
  /// pointed into it wait for a later load to bring a match again.
  HRESULT RemovePackage(const QAVString* name);
  /// The same for a package of a load that failed. Nothing of another package waits for it: what its load bound to it
  /// goes back to waiting with the resolution that failed.
  HRESULT removeFailedPackage(const QAVString* name);
  /// The packages that the loads under way brought back after a removal take the place of their first load among the
  /// entries of the packages that stayed (`NyxDicPackage::loadPlace`). Once those loads end, what a caller adds to them
  /// goes last, as it does to any package.
  void settleLoadPlaces();

  HRESULT GetPackage(const QAVString* name, WEMIDicPackage** package);
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage*& package);
  HRESULT GetPackage(const QAVUnicodeString& name, WEMIDicPackage_var& package);
  HRESULT GetPackages(QAVListValWEMIDicPackage_var& packages) const;
  /// Appends to the list.
  HRESULT GetPackages(QAVListPtrIUnknown* packages, unsigned char withoutResources) const;
  HRESULT GetLoadedPackageNames(QAVListValQAVUnicodeString& names) const;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;

  /// These go through every loaded package, past any failure, and fail at the end when there was one.
  HRESULT createAsDisciplines();
  HRESULT RemoveMasks();
  /// Publishes every loaded package to the knowledge library again.
  HRESULT ReloadJyrDictionary();

  // ---- Lookups of types ---------------------------------------------------------------------------------------------
  // A lookup that takes the two flags may load the package that the index names for a missing element, and then looks
  // again. It does so when `loadIfNeeded` is set, and also when `forConvergenceOnly` is set unless the process has the
  // switch `NYXDIC_Incremental_ActivateLoadPackageIfNeeded`.

  NyxDicLookup& lookup() { return *_lookup; }

  /// A class or an extension. Of several, the last one registered.
  NyxDicGenericClass* getClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                               unsigned char forConvergenceOnly);
  NyxDicExtension* getExtension(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                unsigned char forConvergenceOnly);
  /// A class, an extension or a relation class.
  NyxDicGenericClass* getGenericClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                      unsigned char forConvergenceOnly);
  NyxDicRelationClass* getRelationClass(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                        unsigned char forConvergenceOnly);
  NyxDicPathType* getPathType(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                              unsigned char forConvergenceOnly);
  NyxDicAttribute* getGlobalSimple(const QAVUnicodeString& name, unsigned char loadIfNeeded,
                                   unsigned char forConvergenceOnly);
  NyxDicDiscipline* getDiscipline(const QAVUnicodeString& name) const;
  NyxDicRelationClass* searchRelationClassByName(const QAVUnicodeString& name) const;

  /// Deprecated in favour of the handle form.
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass** found);
  HRESULT GetClass(const QAVUnicodeString& name, WEMIDicClass_var& found, unsigned char loadIfNeeded);
  HRESULT SearchClassByName(const QAVUnicodeString& name, WEMIDicClass** found) { return GetClass(name, found); }
  /// The latest enumeration of that name, as a knowledge type; `S_FALSE` when there is none.
  HRESULT GetEnumType(const QAVUnicodeString& name, QAVIType_var& type) const;
  HRESULT GetExtension(const QAVUnicodeString& name, WEMIDicExtension_var& found, unsigned char loadIfNeeded);
  HRESULT GetGenericClass(const QAVUnicodeString& name, WEMIDicGenericClass_var& found, unsigned char loadIfNeeded);
  /// Never loads.
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass** found) const;
  HRESULT GetRelationClass(const QAVUnicodeString& name, WEMIDicRelationClass_var& found, unsigned char loadIfNeeded);
  /// Obsolete: always fails.
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicSubRelationship** found) const;
  HRESULT GetPathType(const QAVUnicodeString& name, WEMIDicPathType_var& found, unsigned char loadIfNeeded);
  HRESULT GetGlobalSimple(const QAVUnicodeString& name, WEMIDicSimple_var& found, unsigned char loadIfNeeded);
  /// `S_FALSE` when there is none. `*found` must be null.
  HRESULT GetDiscipline(const QAVString& name, WEMIDicDiscipline** found) const;
  HRESULT GetDiscipline(const QAVUnicodeString& name, WEMIDicDiscipline_var& found) const;
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& found) const;
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** found) const;

  // ---- Lookups of functions, locators, primitives and system names --------------------------------------------------

  /// The function of that name in the first loaded package that has one.
  NyxDikFunction* getFunction(const QAVUnicodeString& name) const;
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction*& found) const;
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& found) const;
  /// Replaces the list by the functions of all loaded packages.
  HRESULT GetFunctions(QAVListPtrIUnknown* functions) const;
  /// Appends the services of the interfaces of the global functions' package. `S_FALSE` when that is not loaded or its
  /// last interface has no service, `E_FAIL` when it has no interface.
  HRESULT GetGlobalFunctions(QAVListPtrIUnknown* services) const;
  /// A locator is 40 bytes of package name and 16 of uuid. The package is loaded when the uuid is unknown.
  HRESULT GetElementByURL(const QAVDbBinary& locator, WEMIDicElement** found);

  /// Null for a code that is no primitive type.
  NyxDicPrimitive* getPrimitive(WEMDicPRIMITIVEType type) const;
  HRESULT GetPrimitive(WEMDicPRIMITIVEType type, NyxDicPrimitive** found) const;
  HRESULT GetPrimitive(WEMDicPRIMITIVEType type, WEMIDicPrimitive** found) const;

  /// Translate the name of a system attribute. Any other name is given back unchanged, with `S_FALSE`.
  static HRESULT GetZq9AttributeName(const QAVUnicodeString& plmName, QAVUnicodeString& serverName);
  static HRESULT GetPLMAttributeName(const QAVUnicodeString& serverName, QAVUnicodeString& plmName);
  /// The values of the enumeration "C_RoleEnum" of the package "RELATION_ENUMS".
  HRESULT GetPLMRoleNameList(QAVListValQAVString& roles);

  // ---- Lists and trees ----------------------------------------------------------------------------------------------
  // Snapshots of what is loaded. Unless it says otherwise, a public form appends to its list, and answers `S_FALSE`
  // when that is empty afterwards.

  /// What packages declare directly. Callers must not rely on the order.
  QAVListPtrNyxDicObj getClassList() const { return listOfKind(WEMDicCLASS); }
  QAVListPtrNyxDicObj getEnumList() const { return listOfKind(WEMDicENUM); }
  QAVListPtrNyxDicObj getExtensionList() const { return listOfKind(WEMDicEXTENSION); }
  QAVListPtrNyxDicObj getFlatTableList() const { return listOfKind(WEMDicFLATTABLE); }
  QAVListPtrNyxDicObj getPathTypeList() const { return listOfKind(WEMDicPATHTYPE); }
  QAVListPtrNyxDicObj getRelationClassList() const { return listOfKind(WEMDicRELATIONCLASS); }

  /// By the property "DatabaseName". Extensions count as classes.
  QAVListPtrNyxDicObj getClassListByDatabaseName(const QAVUnicodeString& databaseName) const {
    return listByDatabaseName(databaseName, WEMDicCLASS);
  }
  QAVListPtrNyxDicObj getRelationClassListByDatabaseName(const QAVUnicodeString& databaseName) const {
    return listByDatabaseName(databaseName, WEMDicRELATIONCLASS);
  }
  HRESULT GetClassListByDatabaseName(const QAVUnicodeString& databaseName, QAVListPtrIUnknown* classes) const;
  HRESULT GetRelationClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                             QAVListPtrIUnknown* relationClasses) const;

  /// The extensions that extend nothing that is loaded. The first form replaces its list, and always answers `S_OK`.
  HRESULT getOrphanExtensions(QAVListPtrNyxDicObj& extensions) const;
  HRESULT GetOrphanExtensions(QAVListValWEMIDicExtension_var& extensions) const;
  HRESULT GetOrphanExtensions(QAVListPtrIUnknown* extensions) const;

  /// What may stand at an end of a relation class, each once; see `NyxDicRelationClass::collectTargets`. The empty name
  /// and "*" stand for every relation class that is loaded; one that is named may be loaded.
  QAVListPtrNyxDicObj getTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                            const QAVUnicodeString& subClauseName, WEMDicTYPE kind);
  HRESULT GetTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                const QAVUnicodeString& subClauseName,
                                                QAVListValWEMIDicElement_var& targets, WEMDicTYPE kind);
  /// Deprecated: the same for classes only, without loading the relation class.
  QAVListPtrNyxDicObj getClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                           const QAVUnicodeString& subClauseName);
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName,
                                               QAVListValWEMIDicClass_var& classes);
  HRESULT GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName, QAVListPtrIUnknown* classes);

  /// Replaces the list by the keys of a class or relation class. `S_OK` even for none.
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly);
  /// Replaces the list by the keys that the class and the extension have in common.
  HRESULT GetUniqueKeys(const QAVUnicodeString& className, const QAVUnicodeString& extensionName,
                        QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly);

  /// Replace both lists by the tree below a class or a relation class; see `listTypeTree`.
  HRESULT getTree(WEMDicTYPE kind, const QAVUnicodeString& iElementName, QAVRawCollint& depths,
                  QAVListPtrNyxDicObj& elements, int iMaxDepth, unsigned char iExtensionOnly);
  HRESULT GetTree(WEMDicTYPE kind, const QAVUnicodeString& rootName, QAVRawCollint& depths,
                  QAVListPtrIUnknown* elements, int maxDepth, unsigned char extensionsOnly);

  /// The label tags of all system attributes, sorted.
  QAVListValQAVUnicodeString getAllSystemAttributes() const;
  /// What `GetPLMRoleNameList` gives; empty, after an error line, when the enumeration is missing.
  QAVListValQAVUnicodeString getAvailableRoleNames();

  // ---- Pending references -------------------------------------------------------------------------------------------
  // Nothing is resolved while a file is read: references wait in queues for the end of the load. An element that is
  // removed leaves all of them by itself.

  NyxDicPendingReferences& pendingReferences() { return *_pending; }
  const NyxDicResolver& resolver() const { return *_resolver; }
  HRESULT ResetPendingReferences();

  /// Queue a reference by the XML attribute that gives it. An attribute that the form does not know is an error.
  HRESULT AddPendingReference(const QAVUnicodeString& tag, WEMIDicElement* element, const QAVUnicodeString& uuid);
  HRESULT AddPendingReference(const QAVUnicodeString& tag, WEMIDicPackage* package, const QAVUnicodeString& name);
  HRESULT AddPendingReferenceByName(const QAVUnicodeString& tag, WEMIDicDiscipline* discipline,
                                    const QAVUnicodeString& names);
  HRESULT AddPendingXxxName(const QAVUnicodeString& tag, WEMIDicElement* element, const QAVUnicodeString& name);
  HRESULT AddPendingUseNames(WEMIDicPackage* package, const QAVUnicodeString& name);
  /// The same for callers that hold the element itself.
  HRESULT addPendingReference(std::string_view tag, NyxDicObj& element, const QAVUnicodeString& uuid);
  HRESULT addPendingXxxName(std::string_view tag, NyxDicObj& element, std::string_view name);

  /// These fail for a null element.
  HRESULT addPendingTargetName(NyxDicObj* element, std::string_view name);
  HRESULT addPendingTargetRef(NyxDicObj* element, const QAVUnicodeString& uuid);
  HRESULT addPendingSuperName(NyxDicObj* element, std::string_view name);
  HRESULT addPendingScopeNames(NyxDicObj* element, std::string_view names);
  HRESULT addPendingReusedSimple(NyxDicObj* element, const QAVUnicodeString& name);
  HRESULT addPendingCreateInstanceName(NyxDicObj* element, std::string_view name);
  HRESULT addPendingUseNames(NyxDicPackage* package, const QAVUnicodeString& name);
  HRESULT addPendingUseScopes(NyxDicPackage* package, const QAVUnicodeString& name);
  /// `S_FALSE` when the package does not wait for that name.
  HRESULT removePendingUseNames(NyxDicPackage* package, const QAVUnicodeString& name);
  HRESULT removePendingUseScopes(NyxDicPackage* package, const QAVUnicodeString& name);

  /// Queue an element that resolves its reference itself. `S_FALSE` when it is already there, or is not there to
  /// remove.
  HRESULT addPendingRefBy_SimpleName(NyxDicObj& e) { return enqueue(Queue::RefBy_SimpleName, &e); }
  HRESULT removePendingRefBy_SimpleName(NyxDicObj& e) { return dequeue(Queue::RefBy_SimpleName, &e); }
  HRESULT addPendingRefBy_ClassName(NyxDicObj& e) { return enqueue(Queue::RefBy_ClassName, &e); }
  HRESULT removePendingRefBy_ClassName(NyxDicObj& e) { return dequeue(Queue::RefBy_ClassName, &e); }
  HRESULT addPendingRefBy_AttributeNames(NyxDicObj& e) { return enqueue(Queue::RefBy_AttributeNames, &e); }
  HRESULT removePendingRefBy_AttributeNames(NyxDicObj& e) { return dequeue(Queue::RefBy_AttributeNames, &e); }
  HRESULT addPendingRefBy_IdentifierNames(NyxDicObj& e) { return enqueue(Queue::RefBy_IdentifierNames, &e); }
  HRESULT removePendingRefBy_IdentifierNames(NyxDicObj& e) { return dequeue(Queue::RefBy_IdentifierNames, &e); }
  HRESULT addPendingRefBy_TargetName(NyxDicObj& e) { return enqueue(Queue::RefBy_TargetName, &e); }
  HRESULT removePendingRefBy_TargetName(NyxDicObj& e) { return dequeue(Queue::RefBy_TargetName, &e); }
  HRESULT addPendingRefBy_TargetRef(NyxDicObj& e) { return enqueue(Queue::RefBy_TargetRef, &e); }
  HRESULT removePendingRefBy_TargetRef(NyxDicObj& e) { return dequeue(Queue::RefBy_TargetRef, &e); }
  HRESULT addPendingRefBy_RoleName(NyxDicObj& e) { return enqueue(Queue::RefBy_RoleName, &e); }
  HRESULT removePendingRefBy_RoleName(NyxDicObj& e) { return dequeue(Queue::RefBy_RoleName, &e); }
  HRESULT addPendingRefBy_RoleRef(NyxDicObj& e) { return enqueue(Queue::RefBy_RoleRef, &e); }
  HRESULT removePendingRefBy_RoleRef(NyxDicObj& e) { return dequeue(Queue::RefBy_RoleRef, &e); }
  HRESULT addPendingRefBy_TypeNames(NyxDicObj& e) { return enqueue(Queue::RefBy_TypeNames, &e); }
  HRESULT removePendingRefBy_TypeNames(NyxDicObj& e) { return dequeue(Queue::RefBy_TypeNames, &e); }
  HRESULT addPendingRefBy_TargetNames(NyxDicObj& e) { return enqueue(Queue::RefBy_TargetNames, &e); }
  HRESULT removePendingRefBy_TargetNames(NyxDicObj& e) { return dequeue(Queue::RefBy_TargetNames, &e); }
  HRESULT addPendingRefBy_href(NyxDicObj& e) { return enqueue(Queue::RefBy_href, &e); }
  HRESULT removePendingRefBy_href(NyxDicObj& e) { return dequeue(Queue::RefBy_href, &e); }
  HRESULT addPendingRefBy_DefaultValueName(NyxDicObj& e) { return enqueue(Queue::RefBy_DefaultValueName, &e); }
  HRESULT removePendingRefBy_DefaultValueName(NyxDicObj& e) { return dequeue(Queue::RefBy_DefaultValueName, &e); }
  HRESULT addPendingRefBy_DefaultValueRef(NyxDicObj& e) { return enqueue(Queue::RefBy_DefaultValueRef, &e); }
  HRESULT removePendingRefBy_DefaultValueRef(NyxDicObj& e) { return dequeue(Queue::RefBy_DefaultValueRef, &e); }
  HRESULT addPendingEnumFromRange(NyxDicObj* attribute) { return enqueue(Queue::EnumFromRange, attribute); }
  HRESULT removePendingEnumFromRange(NyxDicObj* attribute) { return dequeue(Queue::EnumFromRange, attribute); }
  /// After a removal, queues every element that has lost a link (`NyxDicObj::hasLostLinks`), to be bound again.
  void awaitLostLinks();
  /// Queues an element whose load found only some of the names of a list that it declares, beside those that lost a
  /// link: the resolution of each later load binds it again (`NyxDicObj::bindLostLinks`) until all are there.
  HRESULT awaitMissingNames(NyxDicObj& element) { return enqueue(Queue::LostLinks, &element); }

  // ---- Resolution ---------------------------------------------------------------------------------------------------

  /// Drains the queues in a fixed order, and stops at the first step that fails.
  HRESULT SolvePendingReferences();
  /// Single steps of it.
  HRESULT solvePendingRefBy_TargetName() { return solveQueue(Queue::RefBy_TargetName); }
  HRESULT solvePendingRefBy_TargetRef() { return solveQueue(Queue::RefBy_TargetRef); }
  HRESULT solvePendingRefBy_RoleName() { return solveQueue(Queue::RefBy_RoleName); }
  HRESULT solvePendingRefBy_RoleRef() { return solveQueue(Queue::RefBy_RoleRef); }
  HRESULT solvePendingRefBy_DefaultValueName() { return solveQueue(Queue::RefBy_DefaultValueName); }
  HRESULT solvePendingRefBy_DefaultValueRef() { return solveQueue(Queue::RefBy_DefaultValueRef); }
  HRESULT solvePendingRefBy_TypeNames() { return solveQueue(Queue::RefBy_TypeNames); }
  HRESULT solvePendingRefBy_ClassName() { return solveQueue(Queue::RefBy_ClassName); }
  HRESULT solvePendingRefBy_AttributeNames() { return solveQueue(Queue::RefBy_AttributeNames); }
  HRESULT solvePendingRefBy_IdentifierNames() { return solveQueue(Queue::RefBy_IdentifierNames); }
  HRESULT solvePendingRefBy_TargetNames() { return solveQueue(Queue::RefBy_TargetNames); }
  HRESULT solvePendingRefBy_SimpleName() { return solveQueue(Queue::RefBy_SimpleName); }
  HRESULT solvePendingRefBy_href() { return solveQueue(Queue::RefBy_href); }
  HRESULT solvePendingEnumFromRange() { return solveQueue(Queue::EnumFromRange); }
  HRESULT solvePendingReusedSimple() { return solveQueue(Queue::ReusedSimple); }
  /// No load runs these. The first always fails; the others fill identifier sets from the lists of older files.
  HRESULT SolvePendingScopeNames() { return E_FAIL; }
  HRESULT SolvePendingRefBy_IdentifierUuids();
  HRESULT SolvePendingRefBy_IdentifierNames();

  // ---- Loading ------------------------------------------------------------------------------------------------------
  // A load brings the prerequisites too, and the first one the resource packages. A load that fails leaves none of its
  // packages behind. `names` is a name list, and what is loaded already is passed over.

  NyxDicPackageFinder& packageFinder() { return *_packageFinder; }

  /// From the package-by-package cache when there is one, else, and when that fails, from the run-time view.
  HRESULT LoadPackage(const QAVUnicodeString& names);
  /// The result is that of `GetPackage`.
  HRESULT LoadPackage(const QAVUnicodeString& name, WEMIDicPackage*& package);
  /// The older forms, of which only the name counts. They do not fall back from the cache.
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT, WEMDicCONTENT, int);
  HRESULT LoadPackage(const QAVString* name, WEMDicPERSISTENT, int);
  HRESULT LoadPackage(const QAVString* name, int);

  /// From the "metadata" directories of the dictionary path. Never in build-time mode.
  HRESULT LoadPackageFromRunTimeView(const QAVUnicodeString& names);
  HRESULT loadPackageFromRunTimeView(const QAVUnicodeString& names, bool errorIfNotFound);
  /// From a directory; what it lacks comes from the cache or the run-time view.
  HRESULT LoadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory);
  HRESULT loadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory);
  HRESULT LoadPackageFromCache(const QAVUnicodeString& names);

  /// The loads that can read comments. `S_FALSE` for a package that is loaded. While at most one package is loaded they
  /// first read every behaviour file, and fail when one does not read, then the resource packages.
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT, WEMDicCONTENT,
                             int processComments);
  HRESULT LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT,
                             int processComments);
  HRESULT loadPackageFromDir(const QAVUnicodeString& name, const QAVUnicodeString& directory);
  /// Loads no resource package. Without directories it finds files only inside another load.
  HRESULT LoadXml(const QAVString* directories, const QAVString* names, WEMDicCONTENT, int processComments, int);
  /// Only for an empty dictionary. Resources that do not load are reported, and the result is `S_OK` even so.
  HRESULT loadResourcesPackages();

  /// See `NyxDicPackageFinder`.
  HRESULT GetAvailablePackageNames(const QAVUnicodeString& extensions, QAVListValQAVUnicodeString& names) const;
  HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                              const QAVUnicodeString& level, const QAVUnicodeString& directories,
                              QAVUnicodeString& path) const;
  HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                              const QAVUnicodeString& level, QAVUnicodeString& path) const;
  HRESULT GetMetadataFilePath(const QAVUnicodeString& fileName, QAVUnicodeString& path) const;

  /// Writes a loaded package into a directory, as a header and its cache text, and tells the file's path.
  HRESULT BuildXMLFile(const QAVUnicodeString& packageName, const QAVUnicodeString& directory,
                       QAVUnicodeString& path) const;
  /// A null directory means the first directory of `QAVDictionaryPath` as it is at the call.
  HRESULT SaveXml(const QAVString* directory, const QAVString* packageName) const;
  /// Only `WEMDicPERSISTENT_XML` is written.
  HRESULT SavePackageToDir(const QAVString* directory, const QAVString* packageName, WEMDicPERSISTENT mode) const;

  // ---- Index --------------------------------------------------------------------------------------------------------
  // The index answers for packages that are not loaded. See `NyxDicIndex` for the questions.

  NyxDicIndex& index() const { return *_index; }

  /// The file that the index was read from, else the index file of the current cache.
  QAVUnicodeString getIndexFilePath() const;
  /// `S_FALSE` when the file cannot be opened.
  HRESULT loadIndex(const QAVUnicodeString& path);
  HRESULT loadIndex() { return loadIndex(getIndexFilePath()); }
  /// From "RTV_Metadata.index" on the dictionary path. Without that file: `E_FAIL`, and the index stays as it is.
  HRESULT loadIndexFromRTV();
  HRESULT buildIndex();
  HRESULT saveIndex(const QAVUnicodeString& path) const;

  const NyxDicIndexRecord* getIndexRecord(const QAVUnicodeString& typeName) const;
  QAVUnicodeString getPackageNameFromIndex(const QAVUnicodeString& typeName) const;
  QAVListValQAVUnicodeString getPackageNamesFromIndex() const;
  QAVListValQAVUnicodeString getNewableTypeNamesFromIndex() const;
  QAVListValQAVUnicodeString getSearchableTypeNamesFromIndex() const;
  QAVListValQAVUnicodeString getNewableOrSearchableTypeNamesFromIndex() const;

  /// These fail when they have nothing to tell.
  HRESULT GetPackageNamesFromIndex(QAVListValQAVUnicodeString& names) const;
  HRESULT GetModelerNamesFromIndex(QAVListValQAVUnicodeString& names) const;
  HRESULT GetPackageNameFromIndex(const QAVUnicodeString& typeName, QAVUnicodeString& packageName) const;
  /// Adds to the list, which ends sorted and without repeats.
  HRESULT GetNewablePackageNamesFromIndex(QAVListValQAVUnicodeString& names) const;

  /// These answer `S_FALSE` for an empty list.
  HRESULT GetNewableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                       QAVListValQAVUnicodeString& labels, QAVListValQAVUnicodeString& icons) const;
  HRESULT GetSearchableTypeNamesFromIndex(const QAVUnicodeString& packageName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels, QAVListValQAVUnicodeString& icons) const;
  HRESULT GetSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) const;
  HRESULT GetNewableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                          QAVListValQAVUnicodeString& labels, QAVListValQAVUnicodeString& icons) const;
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, const QAVUnicodeString& filterTypeName,
                                             QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) const;
  HRESULT GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                             QAVListValQAVUnicodeString& labels,
                                             QAVListValQAVUnicodeString& icons) const;
  HRESULT GetSpecializationSubTypeNamesFromIndex(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names,
                                                 QAVListValQAVUnicodeString& labels,
                                                 QAVListValQAVUnicodeString& icons) const;
  HRESULT GetSpecializationTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                              QAVListValQAVUnicodeString& names) const;

  HRESULT GetJyrAbstractStatusFromIndex(const QAVUnicodeString& typeName, unsigned char& isAbstract) const;
  HRESULT GetUIDataFromIndex(const QAVUnicodeString& typeName, unsigned char& oIsAvailableNew,
                             unsigned char& oIsAvailableInsert, unsigned char& oIsAvailableOBR,
                             unsigned char& oIsAvailableOffLine, unsigned char& oIsSearchable,
                             unsigned char& oIsJyrAbstract) const;
  /// From the index when packages come from the cache on demand, else from `NyxDicUsableExtensions`.
  HRESULT GetUsableExtensionNamesForType(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names);

  // ---- Streams ------------------------------------------------------------------------------------------------------

  /// A reader that loads the dictionary stream that it parses. With a server id it writes the caches at the end.
  HRESULT GetStreamParser(QAVISAXXMLReader_var& reader) const;
  HRESULT getStreamParser(QAVISAXXMLReader_var& reader, bool buildCache) const;
  /// Loads every `Package` element found in a text, one by one, through files in the temporary directory.
  HRESULT LoadStream(const QAVUnicodeString& stream);

  // ---- Caches -------------------------------------------------------------------------------------------------------

  /// Identity and paths: see `NyxDicCacheIdentity`.
  NyxDicCacheIdentity& cacheIdentity() const { return *_cacheIdentity; }
  HRESULT SetServerIdForCache(const QAVUnicodeString& serverId);
  QAVUnicodeString getServerIdForCache() const;
  HRESULT setStreamCacheId(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);
  HRESULT resetStreamCacheId(WEMDicCACHETYPE kind);
  QAVUnicodeString getCacheDirectory() const;
  QAVUnicodeString getMetadataStreamCacheName() const;
  QAVUnicodeString getAdminStreamCacheName() const;
  QAVUnicodeString getMetadataStreamCachePath() const;
  QAVUnicodeString getAdminStreamCachePath() const;
  QAVUnicodeString getMetadataStarterFilePath() const;
  /// Empty when the cache of that id does not exist.
  QAVUnicodeString getMetadataStreamCachePath(const QAVUnicodeString& cacheId);
  QAVUnicodeString getAdminStreamCachePath(const QAVUnicodeString& cacheId);
  QAVUnicodeString getMetadataCacheDirectory() const;
  QAVListValQAVUnicodeString getPackageNamesFromCacheDirectory() const;

  /// Takes the `NyxDicCacheLock`, releases it (`expected`), or waits for it (neither). The last two need a cache id.
  HRESULT setCacheConstructionInProgress(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId, bool take,
                                         bool expected, unsigned tries);

  /// Writing: see `NyxDicCacheWriter`.
  HRESULT buildStreamCache(WEMDicCACHETYPE kind);
  HRESULT openStreamCache(WEMDicCACHETYPE kind);
  HRESULT writeStreamCache(const QAVUnicodeString& text);
  HRESULT closeStreamCache(WEMDicCACHETYPE kind);
  HRESULT openCompleteStreamCache();
  HRESULT writeCompleteStreamCache(const QAVUnicodeString& text);
  HRESULT closeCompleteStreamCache();
  /// The starter packages with their prerequisites, or all that is loaded.
  HRESULT buildMetadataStarterStream(bool iFromCurrentMemoryContent);
  /// "<name>.starter_stream": a loaded package with its prerequisites. An empty directory means the per-package one.
  HRESULT buildMetadataStreamForPackage(const QAVUnicodeString& iPackageName, const QAVUnicodeString& directory);

  /// Reading: see `NyxDicCacheReader`.
  const NyxDicCacheReader& cacheReader() const { return *_cacheReader; }
  HRESULT LoadMetadataStreamFromCache(const QAVUnicodeString& cacheId);
  HRESULT loadStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);
  HRESULT loadTheEntireCache();
  HRESULT loadMetadataStreamFromFile(const QAVUnicodeString& path, bool buildCache);
  bool isCacheCompletelyLoaded();
  /// Whether the per-package cache owes every package that the index names: see
  /// `NyxDicCacheReader::answersForIndexedPackages`.
  bool isMetadataCacheAnswerable() const;
  /// After such a package could not be loaded from it: see `NyxDicCacheReader::abandonAfterFailedLoad`.
  void abandonMetadataCache(const QAVUnicodeString& packageName);
  bool isMetadataLoadedFromCache() const;
  bool isAdminLoadedFromCache() const;
  HRESULT loadPackageFromCache(const QAVUnicodeString& names);
  /// The packages that the index gives to that modeler.
  HRESULT LoadModelerFromCache(const QAVUnicodeString& modelerName) { return loadModelerFromCache(modelerName); }
  HRESULT loadModelerFromCache(const QAVUnicodeString& modelerName);

  /// Deleting: see `NyxDicCacheCleaner`.
  HRESULT deleteObsoleteStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& pathToKeep);
  HRESULT cleanupMetadataCache();
  HRESULT cleanupAdminCache();

  static HRESULT openCacheFile(const QAVUnicodeString& path, const char* mode, unsigned int& file);

  // ---- Environments and modelers ------------------------------------------------------------------------------------
  // In factory mode they are in `NyxDicEnvironments` and `NyxDicModelers`. Otherwise they are the environments and the
  // domains of the administration, whose names match without regard to case.

  const NyxDicEnvironments& environments() const { return *_environments; }
  const NyxDicModelers& modelers() const { return *_modelers; }

  /// Fails when the name is taken.
  HRESULT CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment);
  HRESULT RemoveEnvironment(const QAVUnicodeString& name);
  HRESULT GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const;
  /// Replaces the list, and fails when it ends empty.
  HRESULT GetEnvironmentNames(QAVListValQAVUnicodeString& names) const;

  /// Always null outside factory mode.
  NyxDicEnvironment* getEnvironment(const QAVUnicodeString& name) const;
  void addAuthoring(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName);
  void addUsable(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName);
  /// Lets every loaded package add itself to the environment: see `NyxDicPackage::complete`.
  void complete(const QAVUnicodeString& environmentName);
  /// Find the package with `getPackage`, and go on with its operation of the same name.
  HRESULT addPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName, bool isAuthoring);
  HRESULT addCustoPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName, bool isAuthoring);

  /// Replace the list: see `NyxDicQualifyingPackages`.
  void getAuthoringPackageNames(QAVListValQAVUnicodeString& names);
  void getUsablePackageNames(QAVListValQAVUnicodeString& names);

  HRESULT GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) const;
  /// Appends in factory mode, else replaces the list. Fails when it ends empty.
  HRESULT GetModelerNames(QAVListValQAVUnicodeString& names) const;
  /// From the index. `S_FALSE` with the package's own name when the index does not know it, and with an empty one when
  /// it has no modeler.
  HRESULT GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) const;
  /// Enter one package, or every loaded one, into the modeler registry.
  void valuateModelersDM(const NyxDicPackage& package);
  void loadModelers();

  /// Lookups by type id: see `NyxDicTypeIdLookup`. The first three are deprecated in favour of the generic forms.
  HRESULT GetClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                             const QAVUnicodeString& coreTypeName, WEMIDicClass** found);
  HRESULT GetRelationClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                     const QAVUnicodeString& coreTypeName, WEMIDicRelationClass** found);
  /// `S_OK` and null when the type id is that of a plain class.
  HRESULT GetExtensionFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                 const QAVUnicodeString& coreTypeName, WEMIDicExtension** found);
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass_var& found);
  HRESULT GetGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                    const QAVUnicodeString& coreTypeName, WEMIDicGenericClass** found);
  /// Appends, and fails when the list stays empty.
  HRESULT GetListOfGenericClassFromTypeId(const QAVUnicodeString& modelerName, const QAVUnicodeString& packageName,
                                          const QAVUnicodeString& coreTypeName,
                                          QAVListValWEMIDicGenericClass_var& found);

  // ---- Administration -----------------------------------------------------------------------------------------------
  // See `NyxDicAdminRegistry` for the objects' operations.

  const NyxDicAdminRegistry& admin() const { return *_admin; }
  /// True once there is a project, and in factory mode, where none can be created.
  bool IsAdminLoaded() const;

  /// Reads an administration file from the dictionary path, and on request the packages of its data stores.
  HRESULT LoadAdmin(const QAVString& name, unsigned char loadPackages, bool buildTime);
  /// `S_FALSE` when that file is loaded already, a failure when another is. A file that fails to read leaves nothing of
  /// it; one whose packages fail to load stays read, though not as the loaded file. An empty name loads the packages
  /// of the administration in memory.
  HRESULT LoadAdminFromDir(const QAVString& name, const QAVString& directory, unsigned char loadPackages,
                           unsigned char failOnError);
  /// Not supported: always fails.
  static HRESULT LoadAdminFromStream(const QAVUnicodeString&, unsigned char);
  /// Fails when an administration is loaded. Loads no package.
  HRESULT LoadAdminStreamFromCache(const QAVUnicodeString& cacheId);
  /// A reader that loads the administration stream that it parses. With a server id it writes the cache too.
  HRESULT GetAdminStreamParser(QAVISAXXMLReader_var& reader);
  HRESULT getAdminStreamParser(QAVISAXXMLReader_var& reader, bool buildCache);
  /// `S_FALSE`, and an empty path, when none of the directories has the file.
  static HRESULT getAdminFilePath(const QAVUnicodeString& name, const QAVUnicodeString& extension,
                                  const QAVUnicodeString& directories, QAVUnicodeString& path);

  /// Writes a file that `LoadAdminFromDir` reads back.
  HRESULT SaveAdminAsXMLFile(const QAVUnicodeString& fileName) const;
  /// The objects alone, into "CurrentAdmin.adm" in the directory `PWX_RQT_OUT`.
  HRESULT dumpAdminAsXMLFile() const;

  HRESULT declareAdminObject(NyxDicAdminObj* object);
  HRESULT undeclareAdminObject(NyxDicAdminObj* object);
  NyxDicAdminObj* getAdminObjectByName(WEMDicADMINTYPE type, const QAVUnicodeString& name) const;
  NyxDicAdminObj* getAdminObjectByOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const;
  NyxDicAdminDomain* getAdminDomain(const QAVUnicodeString& name) const;
  NyxDicAdminEnvironment* getAdminEnvironment(const QAVUnicodeString& name) const;
  QAVUnicodeString computeAdminOid(WEMDicADMINTYPE type, const QAVUnicodeString& name) const;
  /// A fresh uuid as text.
  static QAVUnicodeString computeUuid();
  /// 16 hexadecimal digits that differ from call to call: a name for something that has none of its own.
  static QAVUnicodeString computeOid();
  HRESULT solveAdminPendingReferences();

  /// The created object belongs to the dictionary.
  HRESULT createAdminProject(const QAVUnicodeString& name, const QAVUnicodeString& oid, NyxDicAdminProject** created);
  HRESULT createAdminDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid, NyxDicAdminDomain** created);
  HRESULT createAdminEnvironment(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                 NyxDicAdminEnvironment** created);
  HRESULT createAdminLocalSite(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                               NyxDicAdminLocalSite** created);
  HRESULT removeAdminProject();
  HRESULT removeAdminDomain(NyxDicAdminDomain* domain);
  HRESULT removeAdminEnvironment(NyxDicAdminEnvironment* environment);
  HRESULT removeAdminLocalSite();

  // ---- Behaviour ----------------------------------------------------------------------------------------------------

  /// The procedure and method files. It describes the loading operations that follow.
  NyxBehaveDictionary& behaveDictionary() const { return *_behaveDictionary; }
  /// Reads every method file.
  HRESULT loadPrereqMethodPackages();
  HRESULT loadPrereqProcedurePackages();
  HRESULT loadProcedurePackage(const QAVUnicodeString& fileName);
  HRESULT addProcedurePackageToBeLoaded(const QAVUnicodeString& fileName);
  /// A procedure or method package, which is loaded when it is missing.
  HRESULT getProcedurePackage(const QAVUnicodeString& name, NyxDicEmofPackage*& package);
  /// Appends the loaded ones, without a reference.
  HRESULT GetBehavePackages(QAVListPtr<NyxDicEmofElement>& packages) const;

  /// Never loads. `S_FALSE` when there is none.
  HRESULT GetProcedure(const QAVString& name, WEMIDicProcedure** procedure) const;
  /// Replaces the list. Finding nothing is a failure.
  HRESULT GetProcedures(QAVListPtrIUnknown* procedures) const;

  // ---- Checks and diagnostics ---------------------------------------------------------------------------------------

  /// Whether `NYXDIC_CheckIntegrityMetadataList` names the package, and "NoBuildTimeCheck.txt" does not.
  bool isPackageToBeChecked(const QAVUnicodeString& packageName) const;
  /// In build-time mode, reports the elements that share the element's name and should not. Duplicate types and
  /// enumerations fail; duplicate attributes are only reported.
  HRESULT checkNameUniqueness(const NyxDicObj* element) const;

  const NyxDicCheckErrorLog& checkErrors() const { return *_checkErrors; }
  /// The findings so far. They stay valid until the log is cleared.
  QAVListPtrNyxDicCheckError getCheckErrors() const;
  /// Records a finding of a declaration check. `errorId` is a key of the catalogue "NyxDicCheckErrors".
  HRESULT logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                        const QAVListValQAVUnicodeString& parameters);
  HRESULT logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                        const QAVUnicodeString& parameter);
  HRESULT logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId);

  /// Adds an event to the crash information, and answers how many it holds.
  int AddAbendInfo(const QAVUnicodeString& text, unsigned char persistent);

 private:
  using Queue = NyxDicQueue;

  HRESULT enqueue(Queue queue, NyxDicObj* element);
  HRESULT dequeue(Queue queue, NyxDicObj* element);
  HRESULT solveQueue(Queue queue);
  NyxDicObj* findForCaller(NyxDicSought sought, const QAVUnicodeString& name, unsigned char loadIfNeeded);
  NyxDicObj* searchFirst(WEMDicTYPE kind, const QAVString& name) const;
  QAVListPtrNyxDicObj listOfKind(WEMDicTYPE kind) const;
  QAVListPtrNyxDicObj listByDatabaseName(const QAVUnicodeString& databaseName, WEMDicTYPE kind) const;
  QAVListPtrNyxDicObj listTargets(const QAVUnicodeString& relationClassName, const QAVUnicodeString& subClauseName,
                                  WEMDicTYPE kind, bool mayLoad);
  void printCheckErrors();
  void adoptTestCacheIdentity();
  HRESULT loadFromChosenSource(const QAVUnicodeString& names, bool fallsBack);
  QAVUnicodeString describeProcess() const;
  HRESULT releaseElements();
  void removeAllPackages();

  bool fromFactory_;
  bool _isBuildTime;
  const bool _isIncrementalLoading;
  const bool _SolveRefByName;
  const bool _AddSystemAttribute;
  bool _newTyping = false;
  int _flushCount = 0;
  unsigned int _lastModTimestamp = 0;

  // Collaborators, in order of construction. The crash information comes first, since it receives the others' errors.
  const std::unique_ptr<NyxDicAbendInfo> _abendInfo;
  const std::unique_ptr<NyxDicCheckErrorLog> _checkErrors;
  const std::unique_ptr<NyxDicPrimitiveTable> _primitives;
  const std::unique_ptr<NyxDicSearchPaths> _paths;
  const std::unique_ptr<NyxDicXMLEscapes> _escapes;
  const std::unique_ptr<NyxDicStartupLists> _startupLists;
  const std::unique_ptr<NyxBehaveDictionary> _behaveDictionary;
  const std::unique_ptr<NyxDicAdminRegistry> _admin;
  const std::unique_ptr<NyxDicRegistry> _registry;
  NyxHashList _packages;
  /// The place in the load order of each package that a removal took, for a later load of it to take again.
  NyxOrderedMap<NyxDicIdentificator, std::uint32_t> _placesOfRemovedPackages;
  std::vector<NyxDicIdentificator> _packagesOfTheLoads;
  std::uint32_t _packagesCreated = 0;
  const std::unique_ptr<NyxDicQualifyingPackages> _qualifyingPackages;
  const std::unique_ptr<NyxDicModelers> _modelers;
  const std::unique_ptr<NyxDicEnvironments> _environments;
  const std::unique_ptr<NyxDicPendingReferences> _pending;
  const std::unique_ptr<NyxDicResolver> _resolver;
  const std::unique_ptr<NyxDicLookup> _lookup;
  const std::unique_ptr<NyxDicPackageFinder> _packageFinder;
  const std::unique_ptr<NyxDicIndex> _index;
  const std::unique_ptr<NyxDicUsableExtensions> _usableExtensions;
  const std::unique_ptr<NyxDicCacheIdentity> _cacheIdentity;
  const std::unique_ptr<NyxDicCacheWriter> _cacheWriter;
  const std::unique_ptr<NyxDicCacheReader> _cacheReader;
};
