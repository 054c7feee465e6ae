#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassOrExtension.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"

/// Declarations that are added to existing types, its scopes, without making a class of their own. It is read from an
/// `Extension` or a `CustomerExtension` element, and answers `WEMIDicExtension`.
///
/// An extension that derives from another has that one's scopes too. Each scope lists the extension for as long as both
/// are loaded.
class NyxDicExtension : public NyxDicClassOrExtension {
  QAV_DECLARE_CLASS(NyxDicExtension, NyxDicClassOrExtension);

 public:
  /// A class, a relation class or a path type, as a rule.
  using Scope = NyxDicGenericWithAttributes;

  NyxDicExtension() : NyxDicClassOrExtension(WEMDicEXTENSION) {}

  // ---- Declaration, writing and removal -----------------------------------------------------------------------------

  void setCustomerExtension() { _isCustomerExtension = true; }
  void unsetCustomerExtension() { _isCustomerExtension = false; }
  unsigned char IsCustomerExtension() const { return _isCustomerExtension; }
  QAVUnicodeString GetTag() const override;

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// Also knows "ScopeNames", as declared, and "Usage". The constant form, which property lookups fall back on, does
  /// not.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value);
  using NyxDicClassOrExtension::getAttribute;
  /// "ScopeNames" lists the scopes that are bound. "Usage" is never written.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  HRESULT writeXML(NyxDicTagWriter& writer) const override;
  /// A ghost has no cache text, and no line in the index.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  QAVUnicodeString getIndexData() const override;
  HRESULT FlushAll() override;
  /// Its super, its scopes, and for a volatile extension the attributes that it gave the types that it names.
  bool hasLostLinks() const override;
  HRESULT bindLostLinks() override;

  // ---- After a load -------------------------------------------------------------------------------------------------

  /// Binds the scopes that "ScopeNames" names, or processes a volatile extension. A name that is not loaded is left for
  /// `getScopes`; the result is that of the last name, so `S_FALSE` when that one was left or is a repetition.
  HRESULT solveScopeNames();
  /// An extension has no system attribute.
  HRESULT ComputeSystemAttribute() override { return S_FALSE; }
  /// `CheckIntegrity`, after a warning unless exactly one of "ScopeNames" and "SuperName" is declared.
  HRESULT checkIntegrity();

  // ---- Scopes -------------------------------------------------------------------------------------------------------

  /// `S_FALSE` when a scope of that name is there. Fails, changing nothing, for an extension that leads back to this
  /// one through scopes and supers.
  HRESULT addScope(Scope* scope);
  HRESULT AddScope(const WEMIDicClass* scope);
  HRESULT AddScope(const WEMIDicRelationClass* scope);
  /// `S_FALSE` when it is no scope. The declared "ScopeNames" stay.
  HRESULT RemoveScope(const WEMIDicClass* scope);

  /// Appends the own scopes, then those of each super; a scope may come twice. The first call after a load tries once
  /// more the names that the load left, which can load a package whatever the last argument says.
  HRESULT getScopes(QAVListPtrNyxDicObj& scopes, unsigned char includingSuper, unsigned char loadPackageIfNeeded) const;
  HRESULT GetScopes(QAVListValWEMIDicElement_var& scopes) const;
  HRESULT GetScopes(QAVListPtrIUnknown* scopes) const;
  /// Whether neither it nor a super has a scope that is bound.
  bool isOrphan() const;

  NyxDicExtension* superExtension() const;
  /// Also refuses a super that leads back to this extension through scopes.
  HRESULT setSuperClass(const NyxDicGenericWithAttributes* super) override;

  // ---- Volatile extensions ------------------------------------------------------------------------------------------

  /// Whether the own property "IsVolatile" is "Yes". Such an extension only carries declarations to other types.
  bool isVolatile() const;
  /// Gives each type of "ScopeNames" a volatile attribute for each own simple and volatile attribute, and makes the
  /// extension a ghost. Those created before a failure stay too. All of them go when the extension is removed.
  HRESULT processAsVolatile();
  bool isGhost() const { return _isGhost; }

  // ---- Statuses -----------------------------------------------------------------------------------------------------

  /// An extension that declares no exposition is exposed when one of its scopes is.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const override;
  /// Whether it has scopes and all of them are core types. `NYXDIC_IsIRPC_fromPackage` gives it the rule of a class.
  unsigned char isIRPC() const override;

  // ---- The extension as a knowledge type ----------------------------------------------------------------------------

  NyxDicNature GetNature() const override;
  unsigned char GetExtensibilityStatus() override { return false; }
  /// Fails: an extension has none.
  HRESULT GetCoreType(QAVHwoCoreTypeServices::HwoCoreType& type) const override;
  /// The one scope when it is exposed, or what several have in common. Empty for a customer or deployment extension.
  QAVIType_var GetExposedExtendedType() const;
  /// Creates a free simple attribute for each description. Those created before a failure stay.
  HRESULT EnrichExtensionModelingAChapter(const QAVListValQAVAttributeInfos& attributes);

  // ---- Disciplines and procedures -----------------------------------------------------------------------------------

  /// The discipline applies to the scopes of the nearest super that is no discipline, else to those of the root.
  HRESULT createAsDiscipline() override;

  /// As `getProcedureForMethodUsage`. An extension that is a discipline and has no method of that type asks its super,
  /// or else its first scope.
  HRESULT getProcedure(const QAVString& methodType, const QAVString& usage, NyxDicProcedure** procedure);
  HRESULT GetProcedure(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure);

 protected:
  /// Also attaches a deployment extension with the property "AutomaticAssociation" to its scopes.
  void ComputeCoreInformation() override;
  QAVUnicodeString indexedScopes() const override;
  void collectForeignLists(Lists& lists) override;

 private:
  HRESULT readTag(std::string_view tag, std::string_view value);

  HRESULT addScopeBehind(const QAVBaseUnknown* scope);
  HRESULT solveScopeName(const QAVUnicodeString& scopeName);
  HRESULT reportMissingScope(const QAVUnicodeString& scopeName) const;
  HRESULT finishScopeNames();
  NyxDicGenericClass* findLateScope(const QAVUnicodeString& scopeName) const;
  bool isReachedFrom(const Scope& start);

  Scope* findScopeQuietly(const QAVUnicodeString& scopeName) const;
  HRESULT bindScopesAgain();

  HRESULT solveAsVolatile();
  void takeBackVolatiles();
  bool hasLostVolatiles() const;
  HRESULT giveVolatilesAgain();
  const NyxDicExtension& modelerExtension() const;

  bool _isGhost = false;
  bool _isBeingProcessed = false;
  bool _isDeploymentUsage = false;
  bool _isCustomerExtension = false;
  bool _isScopeNamesCompletelySolved = true;
  NyxDicLinkList<Scope> _Scopes;
  QAVUnicodeString _ScopeNames;
  /// What a volatile extension has created in other types.
  std::vector<NyxDicLink<NyxDicVolatile>> _givenVolatiles;
};
