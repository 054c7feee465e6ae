#pragma once

#include <memory>
#include <optional>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassOrExtension.h"

class NyxDicIdentifierSet;

/// A type of the data model, declared by a `Class` element. It answers `WEMIDicClass`.
class NyxDicClass : public NyxDicClassOrExtension {
  QAV_DECLARE_CLASS(NyxDicClass, NyxDicClassOrExtension);

 public:
  explicit NyxDicClass(WEMDicTYPE kind = WEMDicCLASS);
  ~NyxDicClass() override;

  // ---- Declaration, writing and removal -----------------------------------------------------------------------------

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// Counts "Abbreviation", "AggregatableTypes" and "InstantiationOwnerTypes" as properties, and never fails.
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    unsigned char inherited) const override;
  /// The class's own value; `S_FALSE` when it is empty.
  HRESULT GetPublicResourceURI(QAVUnicodeString& uri) const override;

  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override;
  HRESULT writeXML(NyxDicTagWriter& writer) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;
  /// Its super, the class whose instances are created for it, and its reference class.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

  // ---- After a load -------------------------------------------------------------------------------------------------

  /// `S_FALSE` outside the core type families. A core class without a super gets "reserved" and "reservedby".
  HRESULT ComputeSystemAttribute() override;
  /// Only its identifier set can fail a class: the findings of the generic and the PLM checks are just reported.
  HRESULT CheckIntegrity() override;
  /// Also checks the export-scope method, a discipline as super, and "Structured".
  HRESULT checkBuildTime() override;

  // ---- Members ------------------------------------------------------------------------------------------------------

  HRESULT CreateRelationship(const QAVString* name, const QAVDbBinary* uuid,
                             WEMIDicRelationship** relationship) override;
  /// An own attribute, else an own volatile attribute; `E_FAIL` for a miss.
  HRESULT getClassElement(const QAVString* name, NyxDicElement** element) const;
  HRESULT GetClassElement(const QAVString* name, WEMIDicElement** element) const override;

  // ---- Instances and references -------------------------------------------------------------------------------------

  /// The class or relation class whose instances are created for this one: the first of "CreateInstName". When packages
  /// are loaded one by one, the first call resolves the names, and may load packages.
  NyxDicGenericClass* getCreateInstanceClass();
  /// The handle must be empty on entry, and stays so when the class is of the other kind. `S_FALSE` when there is none.
  HRESULT GetCreateInstanceClass(WEMIDicClass_var& instanceClass) override;
  HRESULT GetCreateInstanceRelationClass(WEMIDicRelationClass_var& instanceClass) override;
  HRESULT setCreateInstanceClass(const NyxDicGenericClass* instanceClass);
  HRESULT SetCreateInstanceClass(const WEMIDicClass* instanceClass);

  HRESULT GetInstance(unsigned char* isInstance) const override;
  HRESULT SetInstance(unsigned char isInstance) override;
  /// `S_FALSE` when there is none.
  HRESULT GetReference(WEMIDicClass** reference) const override;
  HRESULT SetReference(const WEMIDicClass* reference) override;

  // ---- Statuses -----------------------------------------------------------------------------------------------------

  unsigned char IsExtensible() const { return true; }
  HRESULT GetExtensible(unsigned char* isExtensible) const override;
  /// `S_FALSE` when the answer is inherited, or is the default "Implicit".
  HRESULT GetLogicalIdentification(unsigned char* isExplicit) const;
  HRESULT SetLogicalIdentification(unsigned char isExplicit);
  /// The nearest declaration of "Structured", up to the core connection type.
  unsigned char IsStructuredConnection() const override;

  // ---- The super ----------------------------------------------------------------------------------------------------

  /// The super, unless it is a relation class.
  NyxDicClassOrExtension* RealSuperClass() const;
  NyxDicGenericWithAttributes* getSuperClass() const { return superElement(); }
  /// Older spellings of the operations on super classes. What `GetSuperInterface` hands out is a `WEMIDicClass`.
  HRESULT GetSuperInterface(WEMIDicInterface** super) const;
  HRESULT GetSuperInterfaces(QAVListPtrIUnknown* supers) const { return GetSuperClasses(supers); }
  HRESULT SetSuperInterface(const WEMIDicInterface* super);

  // ---- Identifier set -----------------------------------------------------------------------------------------------

  /// The class's own; null, and `S_FALSE`, when there is none.
  NyxDicIdentifierSet* identifierSet() const;
  HRESULT getIdentifierSet(NyxDicIdentifierSet** set) const;
  HRESULT GetIdentifierSet(WEMIDicIdentifierSet** set) const override;
  /// A second set replaces the first, which stays registered as long as the class.
  HRESULT createIdentifierSet(const QAVString* name, const QAVDbBinary* uuid, NyxDicIdentifierSet** created);
  HRESULT CreateIdentifierSet(const QAVString* name, const QAVDbBinary* uuid, WEMIDicIdentifierSet** created) override;
  /// Always fails.
  HRESULT RemoveIdentifierSet() override;

  /// Appends the sets of the whole chain, the farthest first.
  HRESULT GetIdentifierSets(QAVListPtrIUnknown* sets) override;
  /// Whether any class of the chain has a set or a unique key. `S_FALSE`, whatever the answer, unless the top class
  /// has a set.
  HRESULT HasIdentifierSet(unsigned char* hasOne) override;

  /// The members of the class's set, else those of its first unique key, else what identifies its super, unless that
  /// is the core entity type. `S_FALSE` when there is none, and from the first form also for a unique key. The handle
  /// form replaces its list; the others append.
  HRESULT GetIdentifierSetAttributes(QAVListPtrNyxDicObj& attributes) override;
  HRESULT GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var& attributes) override;
  HRESULT GetIdentifierSetAttributes(QAVListPtrIUnknown* attributes) override;

  // ---- Withdrawn: each writes an error line and changes nothing -----------------------------------------------------

  HRESULT RemoveElement(const QAVString* name) override;
  HRESULT GetServices(QAVListPtrNyxDicObj& services, unsigned char inherited) const;
  HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char inherited) const override;
  HRESULT GetListOfSecurableElement(QAVListPtrIUnknown& elements, unsigned char inherited) const;
  HRESULT GetListOfSecuredElement(QAVListPtrIUnknown& elements, unsigned char inherited) const override;

  // ---- Debugging aids -----------------------------------------------------------------------------------------------

  /// False, with the call stack on standard error, when the class has own attributes and its full list is computed.
  bool check_ATTRIBUTES_size() const;
  void dump_ATTRIBUTES(const QAVUnicodeString& caller) const;
  void dump_AllATTRIBUTES(const QAVUnicodeString& caller) const;

 protected:
  void childRemoved(const NyxDicObj& child) override;

 private:
  /// What most classes do not declare, in the block of rare fields of every generic class.
  struct Details;

  std::unique_ptr<NyxDicGenericClass::Details> makeDetails() const override;
  const Details& details() const;
  /// Null while the class has no block.
  Details* ownDetails() const;
  Details& editDetails();
  /// None for a tag that is not the class's own.
  std::optional<HRESULT> readOwnTag(std::string_view tag, std::string_view value);
  void listCreateInstName(NyxDicXMLAttributes& attributes) const;
  void solveCreateInstName();
  bool bindInstanceClassAgain(NyxDictionary& model);
  bool bindReferenceAgain(const NyxDictionary& model);
  HRESULT checkLogicalIdentification() const;
  HRESULT createReservationAttributes();
  /// The root of the business types is identified by its name and revision, unless it declares otherwise.
  bool isBusinessRoot() const;
  void createBusinessRootIdentifierSet();
};
