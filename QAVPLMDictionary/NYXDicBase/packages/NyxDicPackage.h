#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicReplaceableChild.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageChildren.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackageDeclaration.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackagePrerequisites.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackagePublication.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

class NyxDicApplicationService;
class NyxDicAttribute;
class NyxDicAttributeMask;
class NyxDicClass;
class NyxDicClassRule;
class NyxDicComment;
class NyxDicDiscipline;
class NyxDicEmofElement;
class NyxDicEnum;
class NyxDicEnvironment_ABC;
class NyxDicExtension;
class NyxDicFlatTable;
class NyxDicInterface;
class NyxDicMask;
class NyxDicModelers;
class NyxDicOBRComment;
class NyxDicOperation;
class NyxDicPathType;
class NyxDicProperty;
class NyxDicRelationClass;
class NyxDicSemanticRelation;
class NyxDicUniqueKey;
class NyxDikFunction;
class NyxDikSignature;

/// The unit of loading: one package file becomes one package, which creates and owns everything that the file declares.
/// It is the end of every owner chain, and answers `WEMIDicPackage`.
///
/// It hands its work to four parts: the declaration, the children, the prerequisites and the publication.
/// `NyxDicPackageWriter` writes it, and `NyxDicReferredPackages` finds the packages that it really depends on.
class NyxDicPackage : public NyxDicNamed {
  QAV_DECLARE_CLASS(NyxDicPackage, NyxDicNamed);

 public:
  /// For the dictionary's `createPackage`, which registers it.
  NyxDicPackage(NyxDictionary& dictionary, const QAVString* name, const QAVDbBinary* uuid);

  NyxDictionary* dictionary() const override { return isNull() ? nullptr : _dictionary; }

  const NyxDicPackageDeclaration& declaration() const { return _declaration; }
  const NyxDicPackageChildren& children() const { return _children; }
  const NyxDicPackagePrerequisites& prerequisites() const { return _prerequisites; }

  // The declaration

  /// Takes an XML attribute of the root element. An unknown one becomes a property.
  HRESULT setAttribute(std::string_view tag, std::string_view value);

  /// Does not look at the properties.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const;

  const QAVUnicodeString& getNamespace() const { return _declaration.xmlNamespace; }
  void setNamespace(const QAVUnicodeString& xmlNamespace) { _declaration.xmlNamespace = xmlNamespace; }
  bool isCurrentModel() const { return _declaration.isCurrentModel(); }
  /// Whether it may name scope packages (see `NyxDicPackageDeclaration::takesScopes`).
  bool takesScopePackages() const { return _declaration.takesScopes(modelerType()); }

  /// 2 for the four "V2" namespaces, 1 for every other, that of the current model included.
  int getDeclarationModelVersion() const { return _declaration.modelVersion(); }

  /// Kept in the kind's field of the root rather than with the declaration: the adding to environments asks it of
  /// every package that it finds, and so reads the line that finding the package has read.
  NyxDicModelerType modelerType() const { return static_cast<NyxDicModelerType>(kindField()); }
  QAVUnicodeString getModelerType() const { return QAVUnicodeString(modelerTypeName(modelerType())); }
  HRESULT GetModelerType(QAVUnicodeString& type) const;
  HRESULT GetModelerType(QAVUnicodeString* type) const { return type ? GetModelerType(*type) : E_FAIL; }

  /// `E_FAIL`, and the type stays, for a word that is no modeler type.
  HRESULT SetModelerType(const QAVUnicodeString* type);

  /// True for a specialization too.
  unsigned char IsCusto() const { return isCustomization(modelerType()); }
  unsigned char IsDeployment() const { return modelerType() == NyxDicModelerType::Deployment; }
  unsigned char IsSpecialization() const { return modelerType() == NyxDicModelerType::Specialization; }
  bool isIRPC() const { return _declaration.isIRPC; }

  /// Has no effect without `NYXDIC_REMEMBER_ModelerName`.
  HRESULT SetModelerName(const QAVUnicodeString* name);
  QAVUnicodeString GetBelongsToModeler() const { return _declaration.belongsToModeler; }

  /// A deployment or specialization package of the current model that declares no exposition is given "Programmer" by
  /// this call, and keeps it.
  HRESULT GetCustomerExposition(WEMDicCUSTOMEREXPOSITION& exposition);
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition);

  /// `S_FALSE` when the answer comes from the modeler type, for want of a declared exposition.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const;

  HRESULT GetFileExtension(QAVUnicodeString* extension) const;
  HRESULT SetFileExtension(const QAVUnicodeString* extension);
  HRESULT GetVersionReleaseLevel(QAVUnicodeString* level) const;
  HRESULT SetVersionReleaseLevel(const QAVUnicodeString* level);

  /// Whether the names and values of the package's elements are listed in escaped form.
  bool isXMLUnsafe() const { return _declaration.isXMLUnsafe; }
  void setXMLUnsafe() { _declaration.isXMLUnsafe = true; }

  /// Withdrawn: a warning and `S_FALSE`.
  HRESULT GetAlias(QAVUnicodeString* alias) const;
  HRESULT SetAlias(const QAVUnicodeString* alias);

  // Modelers and environments (environments/PackageMembership.cpp)

  /// A customization belongs to the modeler of the package that it customizes, a resource package to "-", and any other
  /// is its own. An empty answer is not remembered: that package may yet be loaded.
  QAVUnicodeString getModelerName() const;
  HRESULT GetModelerName(QAVUnicodeString& name) const;
  HRESULT GetModelerName(QAVUnicodeString* name) const { return name ? GetModelerName(*name) : E_FAIL; }
  void addModeler(NyxDicModelers& modelers) const;

  /// A top package or a customization.
  bool isUsable() const;
  /// A top package, or one of no declared type, that has no abstract or OBR-derivable class. The first answer is kept.
  bool isAuthoring() const;

  /// The first is for a top package or one of no declared type, the second for a customization; any other fails.
  HRESULT addPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& name, bool authoring) const;
  HRESULT addCustoPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& name, bool authoring) const;

  /// A top package, or one of no declared type, that has no OBR-derivable class joins the environment for authoring.
  void complete(NyxDicEnvironment_ABC& environment);
  /// Completes every environment, where packages can arrive after them: in factory mode with incremental loading.
  void registerInEnvironments();

  // Labels

  /// The name. The second form appends it.
  QAVUnicodeString GetNLSTag() const override { return name().asQUS(); }
  HRESULT GetNLSTag(QAVUnicodeString& tag) const;

  QAVUnicodeString GetXNLSTag() const override;
  HRESULT GetXNLSTag(QAVUnicodeString& tag) const;

  /// Empty, and `E_FAIL`, when the package's catalogue has no label for it.
  QAVUnicodeString GetNLSValue() const;
  HRESULT GetNLSValue(QAVUnicodeString& label) const;

  // Properties

  /// Unlike an element's, it overwrites the value of a property that exists. `value` and `property` may be null.
  HRESULT createProperty(const QAVString* name, const QAVString* value, NyxDicProperty** property);

  /// The same for a name and a value, neither of which may be empty.
  HRESULT addProperty(const QAVUnicodeString& name, const QAVUnicodeString& value);

  /// Empty, and `E_FAIL`, when the property is absent or empty.
  QAVUnicodeString getPropertyValue(const QAVUnicodeString& name) const;
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value) const;

  /// Appends; `E_FAIL` when `names` is still empty afterwards.
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values) const;

  WEMDicARCHITECTURE GetTargetArchitecture() const;

  // Comments. A second one replaces the first.

  NyxDicComment* comment() const { return _Comment.get(); }
  NyxDicOBRComment* obrComment() const { return _OBRComment.get(); }
  HRESULT CreateComment(WEMIDicComment** comment);
  HRESULT CreateOBRComment(WEMIDicOBRComment** comment);
  HRESULT GetComment(WEMIDicComment** comment) const;
  HRESULT GetOBRComment(WEMIDicOBRComment** comment) const;

  // Creation. A name or a uuid that is taken gives `E_FAIL` and null. The upper-case forms hand the new element out,
  // and it stays when they cannot.

  HRESULT createClass(const QAVString* name, const QAVDbBinary* uuid, NyxDicClass** created);
  HRESULT CreateClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicClass** created);
  HRESULT createExtension(const QAVString* name, const QAVDbBinary* uuid, NyxDicExtension** created);
  HRESULT CreateExtension(const QAVString* name, const QAVDbBinary* uuid, WEMIDicExtension** created);
  HRESULT createDiscipline(const QAVString* name, const QAVDbBinary* uuid, NyxDicDiscipline** created);
  HRESULT createEnum(const QAVString* name, const QAVDbBinary* uuid, NyxDicEnum** created);
  HRESULT CreateEnum(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnum** created);

  /// A class of that name is reported, and is no obstacle.
  HRESULT createRelationClass(const QAVString* name, const QAVDbBinary* uuid, NyxDicRelationClass** created);
  HRESULT CreateRelationClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicRelationClass_var& created);

  HRESULT createPathType(const QAVString* name, const QAVDbBinary* uuid, NyxDicPathType** created);
  HRESULT CreatePathType(const QAVString* name, const QAVDbBinary* uuid, WEMIDicPathType_var& created);
  HRESULT createSemanticRelation(const QAVString* name, const QAVDbBinary* uuid, NyxDicSemanticRelation** created);
  HRESULT createClassRule(const QAVString* name, const QAVDbBinary* uuid, NyxDicClassRule** created);
  HRESULT createUniqueKey(const QAVString* name, NyxDicUniqueKey** created);

  /// `uuid` is in hexadecimal.
  HRESULT createFlatTable(const QAVUnicodeString& name, const QAVUnicodeString& uuid, NyxDicFlatTable** created);

  HRESULT createMask(const QAVString* name, const QAVDbBinary* uuid, NyxDicMask** created);
  HRESULT CreateMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicMask** created);
  HRESULT createAttributeMask(const QAVString* name, const QAVDbBinary* uuid, NyxDicAttributeMask** created);
  HRESULT CreateAttributeMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicAttributeMask** created);
  HRESULT createOperation(const QAVString* name, NyxDicOperation** created);
  HRESULT CreateOperation(const QAVString* name, const QAVDbBinary* uuid, NyxDicOperation** created);

  HRESULT createInterface(const QAVString* name, const QAVDbBinary* uuid, NyxDicInterface** created);
  HRESULT CreateInterface(const QAVString* name, const QAVDbBinary* uuid, WEMIDicInterface** created);
  HRESULT createApplicationService(const QAVString* name, const QAVDbBinary* uuid, NyxDicApplicationService** created);
  HRESULT CreateApplicationService(const QAVString* name, const QAVDbBinary* uuid, WEMIDicApplicationService** created);
  HRESULT createFunction(const QAVString* name, NyxDikFunction** created);
  HRESULT createSignature(const QAVString* name, NyxDikSignature** created);

  /// Creates a global attribute. Files exist that declare one twice, so a second of one name succeeds; it is not
  /// listed.
  HRESULT createSimple(const QAVString* name, const QAVDbBinary* uuid, NyxDicAttribute** created);

  // Withdrawn or never provided: these fail and change nothing.

  HRESULT CreateClass(const QAVString* name, WEMIDicClass** created);
  HRESULT CreatePathType(const QAVString*, const QAVDbBinary*, WEMIDicSubRelationship**) { return E_FAIL; }
  HRESULT addFunction(NyxDicObj* function);
  HRESULT addSignature(NyxDicObj* signature);
  HRESULT RemoveElement(const QAVString*) { return E_FAIL; }

  // One child by name

  /// The first of any kind, in the order of `NyxDicPackageChildren::find`; null, and `E_FAIL`, when there is none.
  NyxDicObj* getElement(std::string_view name) const { return _children.find(name); }
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element) const;

  /// Also searches the packages that this one uses directly.
  HRESULT GetElementR(const QAVString* name, WEMIDicElement** element) const;

  /// `E_FAIL` when there is none.
  HRESULT GetUniqueKey(const QAVUnicodeString& name, WEMIDicUniqueKey_var& key) const;
  HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) const;
  HRESULT getFunction(const QAVString& name, WEMIDicFunction** function) const;

  /// `S_FALSE` when there is none.
  HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) const;
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) const;

  /// The same lookups for the classes of the library: `getFunction(name, &function)`.
  template <class Function>
  HRESULT getFunction(std::string_view name,
                      Function** function) const requires std::is_base_of_v<NyxDicObj, Function> {
    return findChild(WEMDicFUNCTION, name, function, E_FAIL);
  }
  template <class Signature>
  HRESULT getSignature(std::string_view name, Signature** signature) const {
    return findChild(WEMDicSIGNATURE, name, signature, E_FAIL);
  }
  template <class Rule>
  HRESULT getClassRule(std::string_view name, Rule** rule) const {
    return findChild(WEMDicCLASSRULE, name, rule, S_FALSE);
  }
  template <class Relation>
  HRESULT getSemanticRelation(std::string_view name, Relation** relation) const {
    return findChild(WEMDicSEMANTICRELATION, name, relation, S_FALSE);
  }

  // Children by kind, appended in order of creation

  /// `WEMDicUNDEF` gives every kind but properties and comments.
  HRESULT getElements(WEMDicTYPE kind, QAVListPtrNyxDicObj& elements) const;

  /// Classes and extensions.
  HRESULT getClasses(QAVListPtrNyxDicObj* classes) const;
  HRESULT getExtensions(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicEXTENSION, list); }
  HRESULT getRelationClasses(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicRELATIONCLASS, list); }
  HRESULT getPathTypes(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicPATHTYPE, list); }
  HRESULT getUniqueKeys(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicUNIQUEKEY, list); }
  HRESULT getFlatTables(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicFLATTABLE, list); }
  HRESULT getGlobalSimples(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicSIMPLE, list); }
  HRESULT getFunctions(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicFUNCTION, list); }
  HRESULT getSignatures(QAVListPtrNyxDicObj& list) const { return getElements(WEMDicSIGNATURE, list); }
  QAVOmxIter<NyxDicObj> getFunctions() const { return _children[NyxDicPackageChildren::Functions].Iterator(); }
  QAVOmxIter<NyxDicObj> getSignatures() const { return _children[NyxDicPackageChildren::Signatures].Iterator(); }

  /// Replaces the list; `E_FAIL` when there is none.
  HRESULT getSemanticRelationList(QAVListPtrNyxDicObj* relations) const;

  /// Appends the names of the class-like elements that are `base`, or derive from a class of its name.
  HRESULT getUsablesClasses(const NyxDicObj* base, QAVListValQAVUnicodeString& names) const;

  /// Every kind but signatures, which have no interface.
  HRESULT GetElements(QAVListPtrIUnknown* elements) const;
  HRESULT GetElements(WEMDicTYPE kind, QAVListPtrIUnknown* elements) const;

  /// The elements of every package that this one uses, directly or not, then its own.
  HRESULT GetAllElements(QAVListPtrIUnknown* elements) const;

  HRESULT GetClasses(QAVListPtrIUnknown* classes) const;
  HRESULT GetClasses(QAVListValWEMIDicClass_var& classes) const;
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) const;
  HRESULT GetRelationClasses(QAVListValWEMIDicRelationClass_var& relationClasses) const;

  /// Classes and extensions, then relation classes.
  HRESULT GetGenericClasses(QAVListValWEMIDicGenericClass_var& genericClasses) const;
  HRESULT GetPathTypes(QAVListValWEMIDicPathType_var& pathTypes) const;
  HRESULT GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys) const;
  HRESULT GetFlatTables(QAVListValWEMIDicFlatTable_var& tables) const;
  HRESULT GetGlobalSimples(QAVListValWEMIDicSimple_var& simples) const;
  HRESULT getFunctions(QAVListPtrIUnknown& functions) const;

  /// These two fail when the package has none.
  HRESULT GetInterfaces(QAVListPtrIUnknown* interfaces) const;
  HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) const;

  // Masks

  /// 0 while the masks of the package are not loaded. Setting 0 stores -1.
  HRESULT GetLoadMaskCompleted(int* state) const;
  HRESULT SetLoadMaskCompleted(const int* state);

  /// Removes the masks and attribute masks, which then count as not loaded. The classes of this package forget the
  /// masks of other packages too.
  HRESULT RemoveMasks();

  // Prerequisites

  /// Adding a package a second time succeeds and changes nothing.
  HRESULT addUsedPackage(NyxDicPackage* package);
  HRESULT AddUsedPackage(const WEMIDicPackage* package);
  HRESULT addScopePackage(NyxDicPackage* package);
  HRESULT AddScopePackage(const WEMIDicPackage* package);

  /// These append, in order of declaration.
  HRESULT getUsedPackages(QAVListPtrNyxDicObj& packages) const;
  HRESULT GetUsedPackages(QAVListPtrIUnknown* packages) const;
  HRESULT GetScopePackages(QAVListPtrIUnknown* packages) const;
  HRESULT GetDeclaredPrereqPackageNames(QAVListValQAVUnicodeString& names) const;

  /// Appends this package's name and those of all that it depends on, directly or not, unless they are in the list.
  HRESULT GetPrereqPackageNames(QAVListValQAVUnicodeString& names) const;

  /// Replaces the list by the packages that the declarations really refer to, the most specific modeler type first.
  HRESULT GetDirectPrereqPackageNames(QAVListValQAVUnicodeString& names) const;

  /// Replaces the list by the procedure packages that the package needs, without their ".proc".
  HRESULT GetDirectPrereqProcedurePackageNames(QAVListValQAVUnicodeString& names) const;

  // Elements that behaviour files can refer to

  /// Refuses an id that is taken. The package holds a link.
  HRESULT registerElementWithID(NyxDicEmofElement* element);
  /// `*element` must be null, and stays so when no element has that id; the result is `S_OK` even then.
  HRESULT getElementByID(const QAVString& id, NyxDicEmofElement** element) const;

  // The knowledge library (knowledge/PackagePublication.cpp)

  /// Publish every exposed type, and one type: see `NyxDicPackagePublication`.
  void PublishInJyr(unsigned char force) { _publication.publishAll(*this, force); }
  HRESULT AddInJyrDico(const QAVIType_var& type, unsigned char isListed);

  /// Creates and publishes a sub extension that has the described attributes. One that fails half made stays in the
  /// package, unpublished.
  HRESULT CreateCatalogExtension(const QAVUnicodeString& name, const QAVUnicodeString& superName,
                                 const QAVListValQAVAttributeInfos& attributes, QAVIType_var& type);

  // Checking

  /// Checks the declaration against the current model, then every class and extension. The findings are recorded as
  /// check errors, and all but a missing exposition or a duplicate name give `E_FAIL`.
  HRESULT checkBuildTime();

  // Writing and removal

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;

  /// A complete package file, header included.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

  /// What `BuildXMLFile` writes before the elements, and what it writes after them.
  HRESULT BuildXMLFileOpenTag(unsigned file, unsigned indent) const;
  HRESULT BuildXMLFileCloseTag(unsigned file, unsigned indent) const;

  /// While the process exits, a package that is still loaded keeps its contents, except under the test tool.
  HRESULT FlushAll() override;
  /// Its place in the order in which packages were first loaded. One that a removal took and a later load brought
  /// again keeps the place of its first load: while that load lasts, the lists of elements that stayed put its entries
  /// where a load in the order of the dependencies would have (`NyxDicObj::goesAheadOf`).
  std::uint32_t loadPlace() const { return _loadPlace; }
  bool isLoadedAgain() const { return _isLoadedAgain; }
  /// Whether the loads under way brought it, for the first time or again.
  bool isBroughtByTheLoad() const { return _isBroughtByTheLoad; }
  void takeLoadPlace(std::uint32_t place, bool isBroughtByTheLoad, bool isLoadedAgain) {
    _loadPlace = place;
    _isBroughtByTheLoad = isBroughtByTheLoad;
    _isLoadedAgain = isLoadedAgain;
  }
  /// The load that brought it has ended.
  void settleLoadPlace() { _isBroughtByTheLoad = _isLoadedAgain = false; }
  /// Read from a dictionary stream, or from the per-package cache that a server's stream wrote, rather than from the
  /// installation's files or a directory: a server's cache may take it for that server's.
  bool isFromServer() const { return _isFromServer; }
  void setFromServer() { _isFromServer = true; }
  /// Read from a starter stream that another process rewrote from its memory, which held it beside the server's
  /// packages: it is not the server's, and no one here asked for it.
  bool isCarriedOver() const { return _isCarriedOver; }
  void setCarriedOver() {
    _isFromServer = false;
    _isCarriedOver = true;
  }

  /// The packages that it declares to use.
  bool hasLostLinks() const override { return _prerequisites.hasLost(); }
  HRESULT bindLostLinks() override;

 protected:
  void collectChildLists(Lists& lists) override { _children.collectLists(lists); }
  void childRenamed(const NyxDicObj& child) override;
  void childRemoved(const NyxDicObj& child) override;

 private:
  /// The body of a lower-case create operation.
  template <class Element>
  HRESULT createChild(WEMDicTYPE kind, const NyxDicIdentity& identity, Element** created);

  template <class Element>
  HRESULT findChild(WEMDicTYPE kind, std::string_view name, Element** found, HRESULT whenAbsent) const {
    if (!found) return E_FAIL;
    *found = nyx_element_cast<Element>(_children.find(kind, name));
    return *found ? S_OK : whenAbsent;
  }

  HRESULT storeProperty(std::string_view name, std::string_view value);

  NyxDictionary* _dictionary;
  NyxDicPackageDeclaration _declaration;
  NyxDicPackageChildren _children;
  NyxDicPackagePrerequisites _prerequisites;
  NyxDicPackagePublication _publication;

  NyxDicReplaceableChild<NyxDicComment> _Comment;
  NyxDicReplaceableChild<NyxDicOBRComment> _OBRComment;
  NyxOrderedMap<NyxDicIdentificator, NyxDicLink<NyxDicEmofElement>> _ElementsById;
  int _LoadMaskCompleted = 0;
  std::uint32_t _loadPlace = 0;
  bool _isBroughtByTheLoad = false;
  bool _isLoadedAgain = false;
  bool _isFromServer = false;
  bool _isCarriedOver = false;

  // Answers that are kept once found.
  mutable QAVUnicodeString _NLSValue;
  mutable std::optional<bool> _isAuthoring;
  std::optional<bool> _isCustomizable;  ///< Has an OBR-derivable class.
};
