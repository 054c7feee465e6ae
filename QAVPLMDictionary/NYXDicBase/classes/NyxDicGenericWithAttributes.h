#pragma once

#include <cstdint>
#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicAttributeList.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

class NyxDicAttribute;
class NyxDicReusedSimple;
enum class NyxDicModelerType : unsigned char;

/// An element that owns attributes and may derive from another: a class, an extension, a relation class, a path or a
/// path type. It answers `WEMIDicWithAttributes`.
///
/// The chain of supers can be as long as a file likes: walk it with a loop over `superElement`, never by recursion.
/// Operations that fill a list append to it, and `S_FALSE` says that the list is empty afterwards.
class NyxDicGenericWithAttributes : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicGenericWithAttributes, NyxDicElement);

 public:
  // ---- Own attributes -----------------------------------------------------------------------------------------------

  /// The `NyxDicGenericAttribute` children, in order of creation.
  const NyxHashList& ownAttributes() const { return _ATTRIBUTES; }
  /// False when no own attribute has ever been a relationship, which the list tells without reading its attributes.
  bool mayHaveOwnRelationships() const { return _hasOwnRelationships; }
  NyxDicGenericAttribute* ownAttribute(std::string_view name) const;
  QAVOmxIter<NyxDicObj> getClassElements(WEMDicTYPE kind) const;
  HRESULT GetClassElements(QAVListPtrIUnknown* elements, WEMDicTYPE kind) const;

  /// These fail, with a null `attribute` and nothing changed, when the name or the uuid is taken.
  virtual HRESULT create(const NyxDicIdentity& identity, WEMDicTYPE kind, NyxDicAttribute** attribute);
  /// The name of a system attribute gives the new attribute its functional usage.
  HRESULT createSimple(const QAVString* name, const QAVDbBinary* uuid, NyxDicAttribute** attribute);
  HRESULT createRelationship(const QAVString* name, const QAVDbBinary* uuid, NyxDicAttribute** attribute);
  /// The global attribute of that name is looked up at the end of the load.
  HRESULT createReusedSimple(const QAVString* name, const QAVDbBinary* uuid, NyxDicReusedSimple** attribute);
  /// A null out-pointer gives `E_FAIL`, but the attribute is created.
  HRESULT Create(const NyxDicIdentity& identity, WEMDicTYPE kind, WEMIDicElement** element);
  HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** simple);

  // ---- All attributes, own and inherited ----------------------------------------------------------------------------
  // The full list is computed at its first use, and again after this element has gained an attribute or another super.
  // What a super gains afterwards is not seen.

  /// `S_FALSE` when the list, or that of a super, was there already.
  HRESULT compute_AllAttributes();
  const NyxDicAttributeList& allAttributes() {
    if (_AllATTRIBUTES.empty()) compute_AllAttributes();
    return _AllATTRIBUTES;
  }
  NyxDicGenericAttribute* findAttribute(std::string_view name) { return allAttributes().find(name); }
  /// The search of a name in the full list, as it stands: a class is mostly looked up to be asked for an attribute.
  NyxReadAhead lookupReadAhead() const override { return _AllATTRIBUTES.readAhead(); }

  /// `*element` must be null on entry. `E_FAIL` for a miss.
  virtual HRESULT getElement(const QAVString* name, NyxDicElement** element);
  HRESULT GetElement(const QAVString* name, WEMIDicElement** element);
  /// A reused global attribute is not found this way.
  NyxDicAttribute* getSimple(const QAVUnicodeString& name);
  HRESULT GetSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple);

  /// In name order; in order of creation for an element without super whose list is not computed.
  QAVOmxIter<NyxDicObj> getAllElements(WEMDicTYPE kind);
  HRESULT GetAllElements(QAVListPtrIUnknown* elements);
  /// The simple attributes and the global ones that are reused: the own first, then each super's. May repeat a name.
  HRESULT getSimples(QAVListPtrNyxDicObj& simples, unsigned char inherited) const;
  HRESULT GetSimples(QAVListValWEMIDicSimple_var& simples, unsigned char inherited) const;

  // ---- The super ----------------------------------------------------------------------------------------------------

  /// Null until the declared name is resolved.
  NyxDicGenericWithAttributes* superElement() const { return _SuperClass; }
  /// The value of "SuperName". The other operations on names answer for the super that is bound.
  const NyxDicIdentificator& declaredSuperName() const;

  /// Fails, changing nothing, for a super of the wrong kind, one that derives from this element, and one that has
  /// another sub class of this name.
  virtual HRESULT setSuperClass(const NyxDicGenericWithAttributes* super);
  HRESULT SetSuperClass(const WEMIDicClass* super);
  /// Binds the element that "SuperName" names. A failure is recorded as a check error.
  virtual HRESULT solveSuperName();

  /// These answer `S_FALSE` without a super of the kind asked for. A pointer must be null on entry.
  HRESULT GetSuperClass(NyxDicGenericWithAttributes** super) const;
  HRESULT GetSuperClass(WEMIDicClass** super) const;
  HRESULT GetSuperElement(WEMIDicElement_var& super) const;
  HRESULT GetSuperGenericClass(WEMIDicGenericClass_var& super) const;
  virtual HRESULT GetSuperRelationClass(WEMIDicRelationClass_var& super) const;
  HRESULT GetSuperClassAsRelation(WEMIDicRelationClass_var& super) const { return GetSuperRelationClass(super); }
  /// Unlike the pointer form, fails for a super that is no class or extension.
  HRESULT GetSuperClass(WEMIDicClass_var& super) const;

  /// Without a super: `S_FALSE` from the pointer form, the empty text from the others.
  HRESULT GetSuperName(QAVString* name) const;
  HRESULT GetSuperName(QAVUnicodeString& name) const;
  QAVUnicodeString getSuperName() const;

  // ---- The chain of supers ------------------------------------------------------------------------------------------

  /// Nearest first. In a list of class handles, a relation class stands as an empty handle.
  HRESULT getSuperClasses(QAVListPtrNyxDicObj* supers) const;
  HRESULT GetSuperClasses(QAVListPtrIUnknown* supers) const;
  HRESULT GetSuperClasses(QAVListValWEMIDicClass_var& supers) const;

  /// Whether `other` is above this element.
  bool HasSuperClass(const NyxDicGenericWithAttributes* other) const;
  /// `S_OK` when `other` is this element or above it, else `S_FALSE`.
  HRESULT IsSuccessorClassOf(const NyxDicGenericWithAttributes* other) const;
  unsigned char IsaSortOf(const WEMIDicElement_var& element);
  using NyxDicElement::IsaSortOf;
  unsigned char IsaSortOfName(const QAVUnicodeString& name) const { return derivesFromName(name); }
  /// Whether this element is `other` or above it, judged by names.
  bool isSuperClass(const NyxDicGenericWithAttributes& other) const { return other.derivesFromName(name().view()); }
  /// Whether the top of the chain is one of the core type families of `SiteData::CoreTypes`.
  virtual unsigned char isIRPC() const;

  /// Changes whenever any element leaves its super or is removed, or takes back the super that a removal took, and not
  /// when one merely arrives.
  static std::uint32_t departureCount() { return _departureCount; }

  // ---- Sub classes and extensions, in order of arrival --------------------------------------------------------------

  const NyxHashList& subElements() const { return _SubClasses; }
  HRESULT getSubClasses(QAVListPtrNyxDicObj& subClasses) const;
  HRESULT GetSubElements(QAVListValWEMIDicElement_var& subClasses) const;

  /// The extensions that have this element as a scope. Each keeps its own entry up to date.
  NyxHashList& extensions() { return _Extensions; }
  HRESULT getExtensions(QAVListPtrNyxDicObj& extensions) const;
  HRESULT GetExtensions(QAVListPtrIUnknown* extensions) const;
  HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) const;

  // ---- Abstractness and exposition ----------------------------------------------------------------------------------

  unsigned char IsAbstract() const { return _isAbstract; }
  HRESULT GetAbstract(unsigned char* isAbstract) const;
  HRESULT SetAbstract(unsigned char isAbstract);

  WEMDicCUSTOMEREXPOSITION customerExposition() const { return WEMDicCUSTOMEREXPOSITION(_CustomerExposition); }
  bool isForProgrammersOnly() const { return customerExposition() == WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY; }
  HRESULT GetCustomerExposition(WEMDicCUSTOMEREXPOSITION* exposition) const;
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition);
  /// `S_FALSE` when no exposition is declared: the answer then follows from the modeler type of the package.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const override;
  /// Whether the element is exposed to the knowledge library.
  bool isPublic() const;
  virtual unsigned char IsOBRDerivable() const { return false; }

  // ---- XML attributes, properties and children ----------------------------------------------------------------------

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  /// With `inherited`, the nearest value that is not empty.
  using NyxDicElement::getPropertyValue;
  QAVUnicodeString getPropertyValue(const QAVUnicodeString& name, unsigned char inherited) const;
  HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value,
                           unsigned char inherited) const override;
  /// With `inherited`, the nearest definition of each name.
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                    unsigned char inherited) const override;

  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override;
  /// Sub classes stay, without a super and without what they inherited.
  HRESULT FlushAll() override;
  /// The super that "SuperName" named, or that a caller set.
  bool hasLostLinks() const override { return !_SuperName.IsNull() && !_SuperClass; }
  HRESULT bindLostLinks() override;

 protected:
  using NyxDicElement::NyxDicElement;

  NyxDicGenericAttribute* search_ATTRIBUTES(const NyxDicIdentificator& name) const;
  /// Unlike `findAttribute`, does not compute the list; an empty one gives an error line.
  NyxDicGenericAttribute* search_AllATTRIBUTES(const NyxDicIdentificator& name) const;
  /// The full list as it stands: empty unless it has been computed.
  const NyxDicAttributeList& computedAttributes() const { return _AllATTRIBUTES; }
  /// The first simple attribute, in name order, that has the system role. `E_FAIL` when none has.
  HRESULT GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE usage, QAVString& name);

  /// Whether this element or one above it has that name.
  bool derivesFromName(std::string_view name) const;
  /// That of the package; `Unknown` without one.
  NyxDicModelerType modelerType() const;
  /// The word for the declared exposition in package files; empty when there is none.
  std::string_view declaredExpositionWord() const;

  /// Gives `rc`, the result of reading an XML attribute, after `reportFailedTag` when it is a failure. Each class that
  /// passes an attribute on to its base reports the failure again.
  HRESULT reportTag(HRESULT rc, std::string_view tag, std::string_view value) const;

  void collectChildLists(Lists& lists) override;
  void collectForeignLists(Lists& lists) override;
  void childRenamed(const NyxDicObj& child) override;
  void childRemoved(const NyxDicObj& child) override;

 private:
  using Self = NyxDicGenericWithAttributes;

  HRESULT refuseTakenName(const NyxDicIdentity& identity) const;
  HRESULT adoptAttribute(NyxDicGenericAttribute* attribute, const NyxDicIdentity& identity);
  void rebuildAllAttributes();
  void discardAttributeListsFromHere();

  bool isAbove(const Self* other) const;
  const Self* chainHead() const;
  void leaveSuper();
  void loseSuper();
  void leaveHierarchy();

  /// Changes whenever any element gets or loses a super, or gets its first attribute. What is remembered about a chain
  /// holds as long as this does not change, which spares each class of a deep chain a walk to the root.
  static inline std::uint32_t _hierarchyVersion = 1;
  static inline std::uint32_t _departureCount = 0;

  NyxDicAttributeList _AllATTRIBUTES;
  NyxHashList _ATTRIBUTES;

  /// As declared, or kept from a super that a caller set and a removal took (`_isSuperNameKept`).
  NyxDicIdentificator _SuperName;
  Self* _SuperClass = nullptr;  ///< A super that goes clears it.
  NyxHashList _SubClasses;
  /// Those that depend on this element without being its sub classes: its paths, and former sub classes under which
  /// its attributes may still be listed.
  NyxOrderedSet<NyxDicLink<Self>> _unlistedHeirs;
  NyxHashList _Extensions;

  mutable const Self* _chainHead = nullptr;
  mutable std::uint32_t _chainHeadVersion = 0;
  std::uint32_t _noAttributeVersion = 0;  ///< When the whole chain was last found to have no attribute.

  signed char _CustomerExposition : 3 = WEMDicCUSTOMEREXPOSITION_UNDEF;
  bool _isAbstract : 1 = false;
  bool _hasLentAttributes : 1 = false;    ///< The full list of some heir was made from this element's.
  bool _isSuperNameKept : 1 = false;      ///< `_SuperName` was not declared: it only waits for a super to bind again.
  bool _hasOwnRelationships : 1 = false;  ///< Some own attribute is or was a relationship.
  bool _hasLinkedRedefinitions : 1 = false;  ///< The last full list linked some own attribute to one it redefines.
};
