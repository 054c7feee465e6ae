#pragma once

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"
#include "platform/component/QAVForwarderRoom.h"
#include "platform/knowledge/types/QAVHwoCoreTypeServices.h"
#include "platform/knowledge/types/QAVHwoTypeQualification.h"

class NyxDicClassOperation;
class NyxDicDiscipline;
class NyxDicExtension;
class NyxDicKnowledgeType;
class NyxDicMask;
class NyxDicPath;
class NyxDicProcedure;
class NyxDicUniqueKey;
class NyxDicVolatile;
class NyxDikMethod;
class QAVOmxMlkTrackerInfoPrinter;

/// What a type is to the knowledge library.
using NyxDicNature = QAVHwoTypeQualification::Nature;

/// What classes, extensions and relation classes have in common. It answers `WEMIDicGenericClass`.
///
/// The operations stand in sections by concern. Each section has a source file of its own, in the folder of the
/// elements that it deals with, and one list or collaborator for its state. A model holds tens of thousands of classes,
/// and most use none of those, so they are kept in the element's block of rare fields, which costs nothing until one is
/// used.
// Every lookup of a class hands it out, and then calls through its forwarder: each class is made with room for the
// forwarder of its own kind just before it.
class NyxDicGenericClass : public QAVWithForwarderRoom<NyxDicGenericWithAttributes> {
  QAV_DECLARE_CLASS(NyxDicGenericClass, NyxDicGenericWithAttributes);

 public:
  ~NyxDicGenericClass() override;

  // ---- Declaration, children and removal ----------------------------------------------------------------------------

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  /// "DMCDerivable" with the value "Yes" makes the class derivable.
  HRESULT createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                         NyxDicProperty** property) override;
  /// Retired: always fails.
  HRESULT createProperty(const QAVString* name, const QAVString* value, NyxDicProperty** property) override;

  /// An attribute, own or inherited, else an own volatile attribute. A class that has no attribute finds nothing.
  HRESULT getElement(const QAVString* name, NyxDicElement** element) override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override;
  /// Writes the children only: the concrete classes put their tags around them.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;
  /// Its super, and the discipline that it was made from.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

  // ---- Hierarchy ----------------------------------------------------------------------------------------------------

  NyxDicGenericClass* getSuperGenericClass() const;
  /// The nearest class, this one included, that is no customization, specialization or discipline; `S_FALSE` when there
  /// is none. `*top` must be null on entry.
  HRESULT GetTopSuperClass(NyxDicGenericClass** top);
  /// The direct sub classes. A relation class among them stands as an empty handle, and fails the pointer form.
  HRESULT GetSubClasses(QAVListValWEMIDicClass_var& subClasses) const;
  HRESULT GetSubClasses(QAVListPtrIUnknown* subClasses) const;

  // ---- Statuses -----------------------------------------------------------------------------------------------------

  /// These three ask the package.
  unsigned char IsCusto() const;
  unsigned char IsDeployment() const;
  unsigned char IsSpecialization() const;

  unsigned char IsSpecializable() const;
  /// Inherited unless declared. The first answer stays, even when the super changes.
  unsigned char IsCustomerExtensible();
  /// Whether the class has its own, non-empty property "CBP". Fails for anything but a class.
  HRESULT IsCBP(unsigned char& isCBP) const;

  unsigned char IsOBRDerivable() const override { return _OBRDerivable; }
  HRESULT GetOBRDerivable(WEMDicOBRDERIVABLE* derivable) const;
  HRESULT SetOBRDerivable(WEMDicOBRDERIVABLE derivable);
  /// L0 unless declared otherwise; none, with `S_FALSE`, in a core or abstract package.
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) const;
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition);

  // ---- Core types ---------------------------------------------------------------------------------------------------

  /// The nearest core type on the chain, this class included.
  WEMDicRIDIZOZTYPE getRIDIzozType() const;
  QAVUnicodeString getRIDIzozTypeName() const;
  /// `E_FAIL` and the empty text when there is none.
  HRESULT GetRIDIzozTypeName(QAVUnicodeString& name) const;
  /// Whether this very class is a core type.
  unsigned char isRIDIzozType() const;
  HRESULT GetRIDIzozType(unsigned char* isCoreType) const;
  HRESULT SetRIDIzozType(unsigned char) { return E_NOTIMPL; }

  // ---- System attributes --------------------------------------------------------------------------------------------

  /// The name of the attribute, own or inherited, that plays the role; `E_FAIL` when none does.
  HRESULT GetMaturityAttributeName(QAVString& name);
  HRESULT GetModifiedAttributeName(QAVString& name);
  HRESULT GetOrganizationAttributeName(QAVString& name);
  HRESULT GetOriginatedAttributeName(QAVString& name);
  HRESULT GetOwnerAttributeName(QAVString& name);
  HRESULT GetProjectAttributeName(QAVString& name);
  HRESULT GetReservedAttributeName(QAVString& name);
  HRESULT GetReservedByAttributeName(QAVString& name);
  HRESULT GetMajorRevisionAttributeName(QAVString& name);
  /// As `GetMajorRevisionAttributeName`, but "revision" in place of "majorrevision".
  HRESULT GetRevisionAttributeName(QAVString& name);

  /// Gives the class the attributes that the system adds to it. Runs after each load.
  virtual HRESULT ComputeSystemAttribute() { return E_FAIL; }
  /// Creates a simple attribute that is never written to a file or a cache.
  HRESULT CreateSystemAttribute(const QAVString& name, WEMDicPRIMITIVEType type, int maxLength, unsigned char mandatory,
                                WEMDicPROTECTION protection);

  // ---- Integrity and the metadata index -----------------------------------------------------------------------------

  /// Computes the full attribute list, and checks that each redefined relationship narrows the inherited target.
  virtual HRESULT CheckIntegrity();
  /// The line that describes the class in the metadata index: fifteen fields, each ended by ";".
  virtual QAVUnicodeString getIndexData() const;

  // ---- Volatile attributes ------------------------------------------------------------------------------------------

  /// The own `NyxDicVolatile` children, in order of creation.
  const NyxHashList& volatiles() const { return classDetails().volatiles; }

  /// These fail when the class has a volatile attribute of that name itself.
  HRESULT createVolatile(const QAVString* name, const QAVDbBinary* uuid, NyxDicVolatile** created);
  /// A null out-pointer gives `E_FAIL`, but the attribute is created.
  HRESULT CreateVolatile(const QAVString* name, const QAVDbBinary* uuid, WEMIDicVolatile** created);
  HRESULT createVolatileFromVolatileExtension(const QAVUnicodeString& name, const QAVUnicodeString& accessor,
                                              const QAVUnicodeString& serverAccessor,
                                              const QAVUnicodeString& accessMode, const QAVUnicodeString& typeName,
                                              const NyxDicExtension* extension);
  /// Takes an own one out of the dictionary; `S_FALSE` for any other.
  HRESULT removeVolatile(NyxDicVolatile& attribute);

  /// The nearest of that name, own or inherited. A miss gives `E_FAIL` and empties the handle.
  NyxDicVolatile* getVolatile(const QAVUnicodeString& name) const;
  HRESULT GetVolatile(const QAVUnicodeString& name, WEMIDicVolatile_var& found) const;
  /// A simple attribute wins, even an inherited one.
  HRESULT GetSimpleOrVolatile(const QAVUnicodeString& name, WEMIDicElement_var& found);

  /// The own first, then each super's; a name may repeat. Only the handle forms answer `S_FALSE` for an empty list.
  HRESULT getVolatiles(QAVListPtrNyxDicObj& attributes, unsigned char inherited) const;
  HRESULT GetVolatiles(QAVListValWEMIDicVolatile_var& attributes, unsigned char inherited) const;
  HRESULT GetVolatiles(QAVListPtrIUnknown* attributes, unsigned char inherited) const;
  /// The volatile attributes come first.
  HRESULT GetSimplesAndVolatiles(QAVListValWEMIDicElement_var& attributes, unsigned char inherited) const;

  // ---- Sub relationships --------------------------------------------------------------------------------------------

  /// Fails when the class has a path of that name itself. Only package files and caches create paths.
  HRESULT createSubRelationship(const QAVString* name, const QAVDbBinary* uuid, NyxDicPath** created);
  HRESULT CreateSubRelationship(const QAVString*, const QAVDbBinary*, WEMIDicSubRelationship**) { return E_FAIL; }

  /// The own paths first, then each super's. A class without super may have no path, and those it has are never listed.
  HRESULT getSubRelationships(QAVListPtrNyxDicObj& paths, unsigned char inherited) const;
  HRESULT GetSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char inherited) const;
  HRESULT GetSubRelationships(QAVListPtrIUnknown* paths, unsigned char inherited) const;
  HRESULT GetLocalSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char inherited) const {
    return GetSubRelationships(paths, inherited);
  }
  HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char inherited) const {
    return GetSubRelationships(paths, inherited);
  }

  /// An own path. A miss empties `found`, yet answers `S_OK` when the class lists other paths, and else `S_FALSE`.
  HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) const;
  HRESULT GetSubRelationship(const QAVUnicodeString& name, WEMIDicSubRelationship_var& found) const;

  // ---- Unique keys --------------------------------------------------------------------------------------------------

  /// Those of the farthest super first, the own last. The public forms append, and answer `S_OK` even for none.
  QAVOmxIter<NyxDicObj> getUniqueKeys(bool ownOnly) const;
  HRESULT GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) const;
  HRESULT GetUniqueKeys(QAVListPtrIUnknown* keys) const;
  /// Of the own; null when there is none.
  NyxDicUniqueKey* firstUniqueKey() const;

  /// For the key itself, which its package owns. A second key of one name is reported and not listed, but is no
  /// failure.
  HRESULT addUniqueKey(NyxDicUniqueKey* key);
  void removeUniqueKey(const NyxDicUniqueKey& key);

  // ---- Masks and class operations -----------------------------------------------------------------------------------

  /// The first mask for the operation; else the default mask, built on first need, with `S_FALSE`.
  HRESULT GetMaskForOperation(const QAVUnicodeString& operation, WEMIDicMask** mask);
  HRESULT GetMask(const QAVUnicodeString& operation, WEMIDicMask** mask) {
    return GetMaskForOperation(operation, mask);
  }
  HRESULT GetMask(const QAVUnicodeString* operation, WEMIDicMask** mask);
  /// These never build the default mask.
  HRESULT HasMaskForOperation(const QAVUnicodeString& operation, unsigned char& hasMask) const;
  HRESULT HasMask(const QAVUnicodeString& operation, unsigned char* hasMask) const;
  HRESULT HasMask(const QAVUnicodeString* operation, unsigned char* hasMask) const;
  /// Replaces the list by the masks in order of arrival, the default one included once it is built.
  HRESULT GetMasks(QAVListPtrIUnknown* masks) const;
  /// Creates "DefaultMask_<class>", for the operation "DEFAULT", in the class's package. `S_FALSE` when it is built.
  HRESULT BuildDefaultMask();

  /// For the mask itself, which its package owns. `S_FALSE` when it is listed already.
  HRESULT addMask(NyxDicMask* mask);
  void removeMask(NyxDicMask& mask);
  /// Forgets every mask, and leaves them as they are.
  void removeMasks();

  /// These append, the attributes of the farthest super first, and may repeat one. The second form answers `S_FALSE`
  /// when this very class has no class operation for the operation.
  HRESULT getAttributesForOperation(const QAVString& operation, QAVListPtrIUnknown* attributes) const;
  HRESULT getDownloadableAttributesForOperation(const QAVString& operation, QAVListPtrIUnknown* attributes) const;
  /// The class's own; null when there is none.
  NyxDicClassOperation* getClassOperation(const NyxDicIdentificator& operation) const;

  /// For the class operation itself, which its operation owns. Fails when another of that name is listed.
  HRESULT addClassOperation(NyxDicClassOperation* operation);
  void removeClassOperation(const NyxDicClassOperation& operation);

  // ---- Disciplines --------------------------------------------------------------------------------------------------

  /// Whether the class is declared with Discipline="Yes".
  bool declaresDiscipline() const { return _Discipline; }
  /// Whether any class has been declared so in this process: until one is, a load has none to make a discipline of.
  static bool isAnyDisciplineDeclared() { return _isAnyDisciplineDeclared; }
  /// The discipline whose `createAsClass` made this class; null for any other class, and once that one is removed
  /// until a load brings back one of that name.
  NyxDicDiscipline* fromDiscipline() const;
  bool isFromDiscipline() const { return static_cast<bool>(classDetails().fromDiscipline); }
  bool isMadeFromNamesake() const override { return isFromDiscipline(); }
  unsigned char IsDiscipline() const { return declaresDiscipline() || isFromDiscipline(); }

  /// Creates the discipline that the class declares itself to be, in its package. It is named by the own property
  /// "JyrDisciplineAttributeValue", else like the class, and applies to the nearest super that declares none. A
  /// discipline that was created before a failure stays.
  virtual HRESULT createAsDiscipline();

  /// For the disciplines that name this class, as they are bound. `S_FALSE` when it is there already.
  HRESULT addDiscipline(NyxDicDiscipline* discipline);
  /// Replaces the list by those disciplines. None is inherited.
  HRESULT getDisciplines(QAVListPtrNyxDicObj& disciplines) const;

  /// Whether the discipline of that name applies to the top super class. Where there is no such discipline, whether the
  /// name is that of this class or of a direct sub class, and that one stands for a discipline.
  HRESULT IsDisciplineAuthorized(const QAVUnicodeString& name, unsigned char& isAuthorized);
  /// The same, under the spelling that older callers use.
  HRESULT IsDisciplineAuhtorized(const QAVString& name, unsigned char, unsigned char& isAuthorized);

  // ---- Methods ------------------------------------------------------------------------------------------------------

  HRESULT createMethod(NyxDikMethod** created);
  /// The own methods, in order of creation.
  QAVOmxIter<NyxDicObj> getMethods() const { return classDetails().methods.Iterator(); }
  const NyxHashList& methods() const { return classDetails().methods; }

  /// The procedure that implements a usage of a method type. Methods are not inherited: the super is asked only by a
  /// customization, a discipline class, and a method that is "AsFather". `*procedure` must be null. Finding nothing is
  /// a failure in the forms that hand out an interface; the first form succeeds, and leaves `*procedure` null.
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage, NyxDicProcedure** procedure);
  HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure);
  /// For the method type "ExportScope".
  HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure);
  /// For the empty usage, which no method of a class serves.
  HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure);
  /// True when a method of that type is "Self", or "AsFather" under a super that supports it.
  HRESULT supportMethodType(const QAVString& methodType, unsigned char& isSupported);

  // ---- The class as a knowledge type --------------------------------------------------------------------------------
  // The sources are in "knowledge/". An operation of the library's interfaces is described there, unless it is here.

  /// The nearest exposed super; for a class that is not exposed itself, its direct super. At the top of the chain it is
  /// the database object type, or for an extension the type that it extends, else the library's root type.
  QAVIType* SuperType() override;
  unsigned char IsaSortOf(const QAVIType_var& type) override;
  using NyxDicGenericWithAttributes::IsaSortOf;
  /// A sub class that is not exposed is replaced by its own sub types.
  HRESULT ScanSubTypes(QAVListValQAVIType_var& types) override;
  /// The class when it is exposed, else its `SuperType`.
  QAVIType_var GetFirstExposedTypeInHierarchy();
  QAVUnicodeString getKnowledgeSuperTypeHierarchyAsString();

  /// Makes the next question register the type, choose its super type and describe its attributes anew.
  void cleanJyrCache();
  static HRESULT MlkTrackerPrettyPrint(const IUnknown& object, QAVOmxMlkTrackerInfoPrinter& printer);

  /// The attributes of the supers that `SuperType` passes over count as the class's own. With four or more of them, two
  /// of one name fail every search by name.
  HRESULT List(QAVListValQAVAttributeInfos* attributes, unsigned char withInheritance);
  HRESULT FindByName(const QAVUnicodeString& name, QAVAttributeInfos*& found);
  HRESULT FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found);
  HRESULT FindByNameAndExactType(const QAVUnicodeString& name, QAVAttributeInfos*& found,
                                 QAVIAttributesDescription_var& exactType);

  /// What the search with inheritance finds is from then on the type's own.
  HRESULT FindPropertyByName(const QAVUnicodeString& name, QAVUnicodeString& value);
  HRESULT FindPropertyByNameWithInheritance(const QAVUnicodeString& name, QAVUnicodeString& value);
  HRESULT SetProperty(const QAVUnicodeString& name, const QAVUnicodeString& value);
  QAVListValQAVBaseUnknown_var ListProperties();

  // ---- Knowledge statuses, icon and labels --------------------------------------------------------------------------

  virtual NyxDicNature GetNature() const;
  QAVHwoTypeQualification::Origin GetOrigin() const;
  QAVHwoTypeQualification::Location GetLocation() const { return QAVHwoTypeQualification::Location::Database; }
  virtual HRESULT GetCoreType(QAVHwoCoreTypeServices::HwoCoreType& type) const;
  /// Whether it or a super type is customer extensible, with no customization on the way.
  virtual unsigned char GetExtensibilityStatus();
  unsigned char GetDerivabilityStatus() const;
  unsigned char SupportsDeploymentStatus() const { return false; }
  unsigned char GetSearchableStatus();
  virtual unsigned char GetSearchableStatusDefault() const { return true; }
  unsigned char IsShownInUI() const;
  unsigned char IsShownInKnowledgeDictionary() const { return isPublic(); }
  /// Whether instances cannot be made: the class is deprecated, or abstract and not open to derivation.
  unsigned char GetAbstractStatus() const;

  /// The model alone decides these.
  HRESULT SetNature(NyxDicNature) { return E_NOTIMPL; }
  HRESULT SetOrigin(QAVHwoTypeQualification::Origin) { return E_NOTIMPL; }
  HRESULT SetLocation(QAVHwoTypeQualification::Location) { return E_NOTIMPL; }
  HRESULT SetCoreType(QAVHwoCoreTypeServices::HwoCoreType) { return E_NOTIMPL; }
  HRESULT SetExtensibilityStatus(unsigned char) { return E_NOTIMPL; }
  HRESULT SetDerivabilityStatus(unsigned char) { return E_NOTIMPL; }
  HRESULT SetSupportsDeploymentStatus(unsigned char) { return E_NOTIMPL; }
  HRESULT SetSearchableStatus(unsigned char) { return E_NOTIMPL; }
  HRESULT SetAbstractStatus(unsigned char) { return E_NOTIMPL; }

  /// The one that was set, else the own property "IconName".
  std::string_view ownIconName() const;
  HRESULT GetIconName(QAVUnicodeString& name, unsigned char withInheritance);
  /// Always takes effect. Callers expect `S_OK` only when the icon had been set to the empty text, else `S_FALSE`.
  HRESULT SetIconName(const QAVUnicodeString& name);

  /// An extension with a single scope also knows that one's attributes.
  HRESULT GetNLSName(const QAVUnicodeString& attributeName, QAVUnicodeString& label);
  HRESULT GetNLSNameOfType(QAVUnicodeString& label) const;
  HRESULT TranslateValues(const QAVAttributeInfos& attribute, const QAVListValQAVUnicodeString& values,
                          QAVListValQAVUnicodeString& labels);
  /// The exposed ones; `S_FALSE` when there is none.
  HRESULT ScopesOfAnExtension(QAVListValQAVIType_var& types) const;

  // ---- Creating objects ---------------------------------------------------------------------------------------------

  /// These ask the host's business rules: see `NyxDicTypeRules`.
  virtual HRESULT RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies);
  HRESULT RetrieveVaultsForCreation(QAVUnicodeString& defaultVault, QAVListValQAVUnicodeString& vaults);
  HRESULT RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults);
  HRESULT RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions);
  HRESULT GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names);
  static constexpr int GetPolicyComputationFailedID() { return 110; }

  /// One that is added twice is listed twice.
  HRESULT AddAutomaticDeploymentExtension(const QAVIType_var& extension);
  bool hasAutomaticDeploymentExtension(const QAVUnicodeString& extensionName) const;
  HRESULT ListAutomaticDeploymentExtensions(QAVListValQAVIType_var& extensions);

  /// A parameter of `type` that holds the value given as a text or as a variant, not both: see `makeDefaultParameter`.
  virtual HRESULT GetPLMAttrDefault(const QAVIType_var& type, const QAVUnicodeString& itemTypeName,
                                    QAVUnicodeString& value, VARIANT* variant, QAVIHwoParm_var& parameter);

  /// Whether it has an instantiation method, which is not known before it is published or asked for its super type.
  unsigned char IsInstanciable() const;
  /// The condition on which a class answers `QAVIInstanciation`.
  static int ClassIsInstanciable(QAVBaseUnknown* object, const IID& interfaceId);
  QAVIDelegateInstanciation_var GetInstanciationFactory();
  /// `E_FAIL` without a delegate; `E_INVALIDARG` for an extension that the delegate refuses in the context's mode.
  HRESULT InstanciateObject(const QAVIHwoObject_var& father, const QAVUnicodeString& objectName,
                            QAVIHwoObject_var& object, const QAVInstanciationContext* context,
                            const QAVUnicodeString& typeName);
  HRESULT AdviseInstanciated(const QAVIHwoObject_var&) { return S_OK; }

 protected:
  explicit NyxDicGenericClass(WEMDicTYPE kind);

  /// The level as it was set, and the word for it in package files: empty for anything but L0 and L1.
  WEMDicOBREXPOSITION declaredOBRExposition() const { return WEMDicOBREXPOSITION(_OBRExposition); }
  std::string_view obrExpositionWord() const;
  bool isOBRExpositionDeclared() const { return _OBRExpositionExplicitlyDefined; }

  /// The field of the index record that tells the scopes of an extension.
  virtual QAVUnicodeString indexedScopes() const { return "-"; }

  const NyxHashList& subRelationships() const { return classDetails().subRelationships; }
  void collectChildLists(Lists& lists) override;

  /// The children, besides properties and attributes, and the elements of any package that name this class. A kind
  /// with rare fields of its own derives its block from this one and makes it in `makeDetails`.
  struct Details : KindDetails {
    ~Details() override;

    NyxHashList subRelationships;
    NyxHashList volatiles;
    NyxHashList methods;

    NyxOrderedSet<NyxDicLink<NyxDicDiscipline>> disciplines;
    NyxDicLink<NyxDicDiscipline> fromDiscipline;
    NyxOrderedSet<NyxDicLink<NyxDicMask>> masks;
    NyxDicLink<NyxDicMask> defaultMask;
    NyxDicLinkList<NyxDicClassOperation> classOperations;
    NyxDicLinkList<NyxDicUniqueKey> uniqueKeys;
  };
  virtual std::unique_ptr<Details> makeDetails() const;

  /// Empty fields while the class has no block.
  const Details& classDetails() const;
  /// Null while the class has no block.
  Details* ownClassDetails() const { return static_cast<Details*>(kindDetails()); }
  /// Makes the block at the first call.
  Details& editClassDetails();

  friend NyxDicDiscipline;
  HRESULT setFromDiscipline(NyxDicDiscipline* discipline);
  /// The discipline of `createAsDiscipline`, with no class yet; null, with an error line, when its name is taken.
  NyxDicDiscipline* createOwnDiscipline();
  HRESULT reportIncompleteDiscipline(const NyxDicDiscipline& discipline) const;

  friend NyxDicKnowledgeType;
  /// Made at the first question of the knowledge library, which a load asks of every class that it publishes.
  NyxDicKnowledgeType& knowledge();
  /// Reads the icon and the instantiation method, once the super type is known.
  virtual void ComputeCoreInformation();
  /// For a class whose attributes have changed.
  void RefreshAttributesIfNecessary();

 private:
  static inline bool _isAnyDisciplineDeclared = false;

  HRESULT _FindByNameAndExactType(const QAVUnicodeString& name, bool byLabel, QAVAttributeInfos*& found,
                                  QAVIAttributesDescription_var* exactType);
  HRESULT readTag(std::string_view tag, std::string_view value);
  HRESULT readSpecializable(std::string_view tag, std::string_view value);
  HRESULT readOBRExposition(std::string_view value);
  HRESULT checkSubRelationships();
  bool bindFromDisciplineAgain();
  bool takePlaceOfRemovedNamesake(NyxDicDiscipline& discipline);
  NyxDicVolatile* addVolatile(const NyxDicIdentity& identity);
  void leaveDisciplines();
  NyxDicMask* findMask(std::string_view operation) const;
  /// Whether the package makes the class specializable, whatever it declares.
  bool isAlwaysSpecializable() const { return IsSpecialization() || IsDeployment(); }

  // What the class declares.
  bool _Discipline : 1 = false;
  bool _Specializable : 1 = false;
  bool _CustomerExtensible : 1 = false;
  bool _CustomerExtensibleExplicit : 1 = false;
  bool _CustomerExtensibleComputed : 1 = false;
  bool _OBRDerivable : 1 = false;
  bool _OBRExpositionExplicitlyDefined : 1 = false;
  signed char _OBRExposition : 3 = WEMDicOBREXPOSITION_UNDEF;

  /// Not in the block of rare fields: in a model whose packages are published, every exposed class has one, and most
  /// classes have nothing else there. It comes after the flags, which fill the end of the base's last word.
  std::unique_ptr<NyxDicKnowledgeType> _knowledge;
};
