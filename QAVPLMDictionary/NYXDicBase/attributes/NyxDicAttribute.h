#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/collections/QAVLists.h"

class NyxDicAttributeOperation;
class NyxDicEnum;
class NyxDicEnumerator;
class NyxDicPrimitive;
class NyxDicRange;

/// An attribute of the model, of one of two kinds. A simple attribute (`WEMIDicSimple`) holds values of a primitive
/// type or of an enumeration; a relationship (`WEMIDicRelationship`) points to a class or to "AnyObject". Operations
/// that only make sense for one kind refuse the other.
///
/// A model has hundreds of thousands of attributes, so an ordinary one is a single allocation: what few declarations
/// use lives in a block that is made on first need.
///
/// Every getter with an out-pointer answers `E_FAIL` when that pointer is null.
class NyxDicAttribute : public NyxDicGenericAttribute {
  QAV_DECLARE_CLASS(NyxDicAttribute, NyxDicGenericAttribute);

 public:
  /// The tags for which `isParameterExplicit` can tell that the declaration gave them.
  enum ExplicitParameter {
    ExplicitLower = 1,
    ExplicitUpper = 2,
    ExplicitType = 3,  ///< Only a caller marks this one and the next.
    ExplicitTargetRef = 4,
    ExplicitOBRExposition = 5,
    ExplicitCollectionType = 7,
  };

  /// `kind` is `WEMDicSIMPLE` or `WEMDicRELATIONSHIP`.
  NyxDicAttribute(WEMDicTYPE kind, unsigned char isGlobal);
  ~NyxDicAttribute() override;

  bool isSimple() const { return kind() == WEMDicSIMPLE; }
  bool isRelationship() const { return kind() == WEMDicRELATIONSHIP; }

  /// Takes a package, a class or its like, a path or an interface. An attribute of a customer's class is
  /// extended-enterprise from then on.
  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  HRESULT FlushAll() override;
  /// The type or target that "TargetName" named, the enumerators of "DefaultValueName" and "ResetValueRef", and the
  /// relationship of the owner's super that it overloads, and the classes of its scope.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

  // Reading a declaration

  /// Applies one XML attribute; one that this kind does not know becomes a property. A refusal is recorded as the check
  /// error "FailedToProcessTag".
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT setAttributeForSimple(std::string_view tag, std::string_view value);
  HRESULT setAttributeForRelationship(std::string_view tag, std::string_view value);

  /// Knows the type, the exposure and the flags of a simple attribute. `E_NOTIMPL` on a relationship.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;

  /// On a simple attribute, the properties "IsBasic", "Global" and "RangeAsEnumName" also change the attribute.
  HRESULT createProperty(const QAVUnicodeString& name, const QAVUnicodeString& value,
                         NyxDicProperty** property) override;
  using NyxDicGenericAttribute::createProperty;

  // References. A declaration may name elements that are not loaded yet: a `defer` operation keeps the text and queues
  // the attribute, and the dictionary calls the matching `solve` operation at the end of the load.

  HRESULT deferTargetName(std::string_view name);
  HRESULT deferTargetRef(const QAVUnicodeString& uuid);
  HRESULT deferDefaultValueName(const QAVUnicodeString& name);
  HRESULT deferDefaultValueRef(const QAVUnicodeString& uuid);

  /// Of several enumerations of the name, takes the one of the attribute's package. May load the package of a class.
  HRESULT solveTargetName();
  /// `S_FALSE` when the target is also given by name.
  HRESULT solveTargetRef();
  HRESULT solveDefaultValueName();
  /// `S_FALSE` when there is a default value already.
  HRESULT solveDefaultValueRef();
  /// Gives back its enumeration to an attribute that was read from a cache (see `EnumAsRange.h`).
  HRESULT solvePendingEnumFromRange();

  // Type and target: one element, under two names

  /// The type of a simple attribute or the target of a relationship; null when there is none or it has been removed.
  NyxDicElement* getTarget() const { return _Target.get(); }
  /// The type when it is a primitive, and when it is an enumeration; else null.
  NyxDicPrimitive* primitive() const;
  NyxDicEnum* enumeration() const;

  /// A simple attribute becomes a user of its enumeration; `S_FALSE` when it is one already.
  HRESULT setType(const NyxDicElement* type);
  HRESULT SetType(const WEMIDicElement* type);
  HRESULT setPrimitive(const NyxDicPrimitive& primitive);
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive);
  HRESULT setTarget(const NyxDicElement* targetClass);
  HRESULT SetTarget(const WEMIDicClass* targetClass);

  /// These answer `S_FALSE` when there is none. `getType` wants `*type` null on entry.
  HRESULT getType(NyxDicElement** type) const;
  HRESULT GetType(WEMIDicElement** type) const;
  using NyxDicGenericAttribute::GetType;
  HRESULT getTarget(NyxDicElement** target) const;
  /// `E_FAIL` for a primitive, "AnyObject" included.
  HRESULT GetTarget(WEMIDicClass** target) const;

  /// Hands out the type under its own interface even when it is no primitive: test `Type()` on the answer. Without a
  /// type, `S_OK` and nothing is written.
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) const;

  /// `WEMDicPRIMITIVE_UNDEF` without a type, and for a class.
  WEMDicPRIMITIVEType getPrimitiveType() const;
  WEMDicPRIMITIVEType GetPrimitiveType() const { return getPrimitiveType(); }
  /// The word for `getPrimitiveType`; empty, with an error line, when there is none.
  QAVUnicodeString getPrimitiveName() const;

  /// Whether the values are those of an enumeration, which no range of the attribute's own overrides.
  bool isEnumeration() const;
  HRESULT IsEnumeration(unsigned char* isEnumerated) const;
  /// True for Binary and Clob.
  bool isBinary() const;

  HRESULT SetMaxLength(int length);
  /// -1 when none is declared.
  HRESULT GetMaxLength(int* length) const;
  HRESULT SetMagnitude(const QAVUnicodeString* magnitude);
  HRESULT GetMagnitude(QAVUnicodeString* magnitude) const;

  // Default and reset values

  /// The declared text, else the default enumerator's name, else the default of the primitive type; `S_FALSE` and the
  /// empty text when there is none. `*oIndex` is the default enumerator's value, or 0. A Double comes with the decimal
  /// point of the process's locale.
  HRESULT GetDefaultValue(QAVUnicodeString& oValue, int* oIndex = nullptr) const;
  unsigned char HasDefaultValue() const;
  unsigned char HasExplicitDefaultValue() const { return _hasExplicitDefaultValue; }
  unsigned char HasDefaultValueEnumerator() const { return static_cast<bool>(_DefaultValueEnumerator); }
  HRESULT SetDefaultValue(const QAVUnicodeString& value);
  HRESULT setDefaultValueEnumerator(const NyxDicEnumerator* enumerator);
  HRESULT SetDefaultValueEnumerator(const WEMIDicEnumerator* enumerator);

  /// Whether the default of the type applies when none is declared. It never does to a multivalued attribute.
  unsigned char HasDefaultDefault() const { return _hasDefault; }
  HRESULT SetDefaultDefault(unsigned char hasDefault);

  /// The value taken on cloning or versioning; `S_FALSE` and the empty text when there is none.
  HRESULT GetResetValue(QAVUnicodeString& value) const;
  unsigned char HasResetValue() const;
  HRESULT SetResetValue(const QAVUnicodeString& value);
  HRESULT setResetValueEnumerator(const NyxDicEnumerator* enumerator);
  HRESULT SetResetValueEnumerator(const WEMIDicEnumerator* enumerator);

  HRESULT SetResetOnCloning(unsigned char isReset);
  HRESULT SetResetOnNewVersion(unsigned char isReset);
  /// `S_OK` for yes and `S_FALSE` for no.
  HRESULT IsResetOnCloning() const { return _isResetOnCloning ? S_OK : S_FALSE; }
  HRESULT IsResetOnNewVersion() const { return _isResetOnNewVersion ? S_OK : S_FALSE; }

  /// The two texts as they were declared, whatever the type and the locale.
  QAVUnicodeString declaredDefaultValue() const { return _DefaultValue.asQUS(); }
  const QAVUnicodeString& declaredResetValue() const;

  /// A free text of the older interface. It has no bearing on the default value.
  HRESULT SetDefault(const QAVUnicodeString* text);
  HRESULT GetDefault(QAVUnicodeString* text) const;

  // Authorized values

  /// Replaces the list by the values of the range or of the enumeration, or by their labels when `iNLS` is set.
  /// `S_FALSE` when the attribute is not restricted to a list of values.
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& oAuthorizedValues, unsigned char iNLS) const;

  /// Gives the attribute a range of these values. When it has authorized values already, the call can only confirm
  /// them, in any order; the first one then becomes the default value if there is none.
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& iAuthorizedValues);

  /// Only attribute masks have help values.
  HRESULT GetHelpValues(QAVListValQAVUnicodeString&, unsigned char) const { return E_NOTIMPL; }

  /// A simple attribute can have one range. `range` may be null.
  HRESULT createRange(NyxDicRange** range);
  /// `E_FAIL` when there is none, and when it only stands for an enumeration.
  HRESULT getRange(NyxDicRange** range) const;
  HRESULT GetRange(WEMIDicRange** range) const;

  // Overloading. Once a relationship is overloaded, the getters of the next two sections, `GetScope` and the text form
  // of `GetSemantics` answer for the overloading attribute.

  /// `S_FALSE` when `other` overloads it already; `E_FAIL` when another one does.
  HRESULT SetOverloading(const NyxDicAttribute* other);
  /// Both answer `S_FALSE` when there is none.
  HRESULT GetOverloading(NyxDicAttribute** other) const;
  /// Whether its target is that of `inherited` or derives from it, as a relationship that overloads must have. Types
  /// other than classes have no hierarchy. False while either has no target.
  bool narrowsTargetOf(const NyxDicAttribute& inherited) const;
  HRESULT GetSpecializedAttribute(WEMIDicAttribute** specialized) const;

  // Number of values

  HRESULT SetMandatory(unsigned char isMandatory);
  HRESULT GetMandatory(unsigned char* isMandatory) const;
  /// Also sets `HasDefaultDefault` to the opposite.
  HRESULT SetMultiValuated(unsigned char isMultiValuated);
  HRESULT GetMultiValuated(unsigned char* isMultiValuated) const;
  HRESULT SetCollectionType(WEMDicCOLLECTION type);
  HRESULT GetCollectionType(WEMDicCOLLECTION* type) const;
  HRESULT SetLower(int bound);
  HRESULT GetLower(int* bound) const;
  HRESULT SetUpper(int bound);
  /// -1 when there is no bound.
  HRESULT GetUpper(int* bound) const;

  // Exposure

  HRESULT SetProtection(WEMDicPROTECTION protection);
  HRESULT GetProtection(WEMDicPROTECTION* protection) const;
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition);
  /// L0 unless the attribute is public and declares otherwise.
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) const;
  HRESULT SetPLMImpacting(unsigned char isImpacting);
  HRESULT GetPLMImpacting(unsigned char* isImpacting) const;

  /// These follow from the protection. Without one, they give 0 and `E_FAIL`.
  HRESULT GetPLMVisibility(WEMDicPLMVISIBILITY* visibility) const;
  HRESULT GetPLMExposition(WEMDicPLMEXPOSITION* exposition) const;
  HRESULT GetPLMClientEditability(WEMDicPLMCLIENTEDITABILITY* editability) const;

  // Access

  /// Public are the protections from User to ExternalRO. An attribute without protection is private.
  bool isPublic() const;
  bool isPrivate() const { return !isPublic(); }

  /// What the properties "CustoUserAccess" and "UIAccess" grant, within the limits of the protection.
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() const;
  WEMDicSETONLYONCE GetSetOnlyOnceStatus() const;

  /// Masks have access modes; an attribute itself always answers Read.
  HRESULT SetAccessMode(WEMDicACCESSMODE) { return S_OK; }
  HRESULT GetAccessMode(WEMDicACCESSMODE* mode) const;

  /// Whether this is one of the platform's attributes on which access rights depend. The class plays no part.
  unsigned char IsSecured(const WEMIDicClass*) const;
  unsigned char IsSecurable(const WEMIDicClass* context) const { return IsSecured(context); }

  // Role in the model

  /// Whether the owner is a core type.
  bool isIRPC() const;
  /// In a core type, whether the system made the attribute; elsewhere, whether its property "IsBasic" says so.
  bool isSystemAttribute() const;
  HRESULT IsSystemAttribute(unsigned char* isSystem) const;
  bool isVisibleInDefaultMask() const;

  HRESULT setFunctionalUsage(WEMDicATTRIBUTEFUNCTIONALUSAGE usage);
  WEMDicATTRIBUTEFUNCTIONALUSAGE getFunctionalUsage() const { return WEMDicATTRIBUTEFUNCTIONALUSAGE(_functionalUsage); }

  HRESULT SetBelongsToIdentifierSet(unsigned char belongs);
  HRESULT GetBelongsToIdentifierSet(unsigned char* belongs) const;

  /// Keeps the attribute operation under the name of its class operation, in place of any other.
  HRESULT addAttributeOperation(NyxDicAttributeOperation* operation);
  /// `S_OK` for yes and `S_FALSE` for no.
  HRESULT isDownloadableForOperation(const QAVString& operation) const;

  /// Fails outside packages of modeler type "Core".
  HRESULT SetExtendedEnterprise(unsigned char isExtended);
  unsigned char IsExtendedEnterprise() const { return _isExtendedEnterprise; }
  unsigned char IsCollaborativeDesign() const { return !_isExtendedEnterprise; }

  HRESULT setFaceted(unsigned char isFaceted);
  unsigned char IsFaceted() const { return _isFaceted; }
  HRESULT setKeepFormat(unsigned char keepsFormat);
  unsigned char IsKeepFormat() const { return _keepsFormat; }
  unsigned char IsMultiLine() const;

  // What a relationship means, and what it may point to

  HRESULT SetSemantics(WEMDicSEMANTICS semantics);
  /// The text is kept as it is; the last word in it that names a semantics decides the code.
  HRESULT SetSemantics(const QAVUnicodeString* text);
  HRESULT GetSemantics(QAVUnicodeString* text) const;
  /// Replaces the list by the one code.
  HRESULT GetSemantics(QAVRawCollint& codes) const;

  /// A relationship has no role: nothing is written.
  HRESULT GetRole(QAVUnicodeString*) const { return S_OK; }

  HRESULT SetScope(WEMDicSCOPE scope);
  HRESULT GetScope(WEMDicSCOPE* scope) const;

  /// The classes to which the relationship is restricted. Adding one twice fails.
  HRESULT AddScope(const WEMIDicElement* scopeClass);
  HRESULT RemoveScope(const WEMIDicElement* scopeClass);
  HRESULT GetScopes(QAVListPtrIUnknown* classes) const;
  /// `S_OK` for those classes and the ones derived from them, and for any uuid when there are none; else `S_FALSE`.
  HRESULT IsClassInScope(const QAVDbBinary* uuid, unsigned char* isInScope);

  // Names and labels

  /// "Owner.name", or the bare name of a global attribute. The query language also drops the name of a core type.
  QAVUnicodeString AttributeNameForDML() const;
  QAVUnicodeString AttributeNameForDML_PLMQL() const;

  /// The label tag as `context` sees it. Fails, leaving `tag` alone, when that class does not have the attribute.
  HRESULT getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const override;
  using NyxDicGenericAttribute::getNLSTag;

  // Checking and writing

  /// Stops at the first inconsistency of the declaration, and records it as a check error.
  HRESULT checkBuildTime() const;

  /// The properties, then the range.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 protected:
  /// "GlobalSimple" directly under a package, where the reader takes no "Simple".
  QAVUnicodeString writtenTag() const override;
  void childRemoved(const NyxDicObj& child) override;

 private:
  struct Details;

  // These two look at the declaration as it is stored, behind the getters' fallbacks, and change nothing.
  class Checker;
  class Lister;

  /// The block of rare fields: a shared blank one to read while the attribute has none, its own to change.
  const Details& details() const;
  Details& editDetails();
  /// Null while the attribute has no block of its own.
  Details* ownDetails() const;
  std::unique_ptr<NyxDicGenericAttribute::Details> makeDetails() const override;

  HRESULT bindTypeAgain();
  bool bindResetValueAgain();
  bool bindOverloadingAgain();
  bool bindScopesAgain();

  /// The end of the chain of overloading attributes, which is this one when it is not overloaded.
  const NyxDicAttribute& effective() const;

  void replaceTarget(const NyxDicElement* target);

  /// -1 until it is set; kept in the object's field for its kind.
  int maxLength() const { return kindField(); }

  /// By its scope, a relationship either points to objects of the model or holds a primitive value.
  bool pointsToObjects() const { return _scope == WEMDicSCOPE_INTERNAL || _scope == WEMDicSCOPE_PATH; }
  /// The word by which messages say that the target does not fit the scope; null when it does.
  const char* targetFault() const;

  /// The range, also one that only stands for an enumeration; null when there is none. Few attributes have one, so it
  /// is kept with the rare fields.
  NyxDicRange* anyRange() const;
  /// The range, unless it only stands for an enumeration.
  NyxDicRange* ownRange() const { return _isRangeAsEnum ? nullptr : anyRange(); }

  HRESULT findDefaultValue(QAVUnicodeString& value) const;
  HRESULT listAuthorizedValues(QAVListValQAVUnicodeString& values, bool asLabels) const;
  HRESULT applyAuthorizedValues(const QAVListValQAVUnicodeString& values);
  HRESULT confirmAuthorizedValues(const QAVListValQAVUnicodeString& values, const QAVListValQAVUnicodeString& declared);

  HRESULT bindEnumFromRange();

  unsigned _collectionType : 4 = WEMDicCOLLECTION_SET;
  int _protection : 5 = WEMDicPROTECTION_UNDEF;
  int _obrExposition : 3 = WEMDicOBREXPOSITION_UNDEF;
  int _functionalUsage : 5 = WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE;
  unsigned _scope : 3 = WEMDicSCOPE_INTERNAL;
  unsigned _semantics : 3 = WEMDicSEMANTICS_REFERENCE;
  bool _isOBRExpositionDeclared : 1 = false;
  bool _isBasic : 1 = false;
  bool _isMandatory : 1 = false;
  bool _isMultiValuated : 1 = false;
  bool _keepsFormat : 1 = false;
  bool _hasDefault : 1 = true;
  bool _hasExplicitDefaultValue : 1 = false;
  bool _belongsToIdentifierSet : 1 = false;
  bool _isPLMImpacting : 1 = false;
  bool _isResetOnCloning : 1 = false;
  bool _isResetOnNewVersion : 1 = false;
  bool _isFaceted : 1 = false;
  bool _isRangeAsEnum : 1 = false;
  mutable bool _isExtendedEnterprise : 1 = false;  ///< `acceptOwner` sets it.
  /// Fills the last byte of the flags, so that the constructor writes it whole (see `NyxDicEmofObject`).
  unsigned _unusedFlags : 3 = 0;

  NyxDicIdentificator _DefaultValue;
  NyxDicIdentificator _TargetName;
  NyxDicLink<NyxDicElement> _Target;
  NyxDicLink<NyxDicEnumerator> _DefaultValueEnumerator;
};
