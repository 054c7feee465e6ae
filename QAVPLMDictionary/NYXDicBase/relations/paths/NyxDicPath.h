#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicConstraintOwner.h"

class NyxDicEnumerator;

/// A link that the instances of a class, an extension or a relation class may have to other objects; "sub relationship"
/// is its older name. Its super element is its `NyxDicPathType`. It answers `WEMIDicSubRelationship`.
class NyxDicPath : public NyxDicGenericWithAttributes, public NyxDicConstraintOwner {
  QAV_DECLARE_CLASS(NyxDicPath, NyxDicGenericWithAttributes);

 public:
  /// The older of its two tags: the only one that an extension may hold, and the one that caches use.
  static constexpr char kSubRelationshipTag[] = "SubRelationship";

  NyxDicPath();

  // What the path declares itself. Nothing is taken from the path type.

  /// False, 0 and -1 unless declared.
  HRESULT GetMultiValuated(unsigned char* isMultiValuated) const;
  HRESULT GetLower(int* lower) const;
  HRESULT GetUpper(int* upper) const;
  HRESULT SetMultiValuated(unsigned char isMultiValuated);
  HRESULT SetLower(int lower);
  HRESULT SetUpper(int upper);

  HRESULT GetProtection(WEMDicPROTECTION* protection) const;
  HRESULT SetProtection(WEMDicPROTECTION protection);
  HRESULT GetSemantics(QAVUnicodeString* semantics) const;
  HRESULT SetSemantics(const QAVUnicodeString* semantics);

  /// What `setProperty` was given for "AllowedTargetPath", the one key that it knows; `S_FALSE` for an empty text.
  HRESULT GetAllowedTargetPath(QAVString& path) const;
  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;

  /// "<owner>.<name>", the role and the semantics. The last two are empty where roles and categories have been
  /// replaced.
  HRESULT ProducePathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                     QAVUnicodeString& category) const;

  // The role

  /// The name of the role enumerator; without one, the text of `SetRole`.
  HRESULT GetRole(QAVUnicodeString* role) const;
  HRESULT SetRole(const QAVUnicodeString* role);
  /// Null and `S_FALSE` when there is none.
  HRESULT getRoleEnumerator(NyxDicEnumerator*& enumerator) const;
  HRESULT setRoleEnumerator(const NyxDicEnumerator* enumerator);
  HRESULT SetRoleEnumerator(const WEMIDicEnumerator* enumerator);

  /// Binds the enumerator that "RoleName" names in the role enumeration. A failure is recorded as a check error.
  HRESULT solveRoleName();
  /// Binds the enumerator that "RoleRef" designates. `S_FALSE` when there is a role name, which wins.
  HRESULT solveRoleRef();

  // Constraints

  /// `E_FAIL` for a miss.
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** found) const;
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const;

  // Withdrawn: the targets are those of the path type.

  HRESULT setTarget(const NyxDicAttribute*) { return S_OK; }
  HRESULT GetTarget(NyxDicAttribute**) const { return S_OK; }
  HRESULT SetTarget(const WEMIDicRelationship*) { return E_FAIL; }
  HRESULT GetTarget(WEMIDicRelationship**) const { return E_FAIL; }
  HRESULT solveTargetName() { return S_OK; }
  HRESULT solveTargetRef() { return S_OK; }

  // Reading, checking, writing and removal

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// `E_NOTIMPL` for any tag that is not the path's own, "Name" included.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;

  /// Fails for a path of a type that has no super.
  HRESULT CheckIntegrity() const;

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// The properties and the constraints. The attributes are written to caches only, so both pass over the answer of
  /// `NyxDicGenericWithAttributes`.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override {
    return NyxDicElement::hasNestedDeclarations();  // NOLINT(bugprone-parent-virtual-call)
  }
  /// The constraints are not in a cache.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;
  /// Its super, and its role enumerator.
  bool hasLostLinks() const override { return NyxDicGenericWithAttributes::hasLostLinks() || _roleEnumerator.isLost(); }
  HRESULT bindLostLinks() override;

 protected:
  QAVUnicodeString writtenTag() const override;
  void collectChildLists(Lists& lists) override;

 private:
  static constexpr int kDefaultLower = 0;
  static constexpr int kUnbounded = -1;

  /// Empty for a tag that is not the path's own.
  std::optional<HRESULT> readOwnTag(std::string_view tag, std::string_view value);
  HRESULT reportObsoleteTag(std::string_view tag) const;
  HRESULT bindRoleByName();
  HRESULT bindRoleByUuid();
  const NyxDicEnumerator* findLostRole() const;

  std::optional<bool> _isMultiValuated;
  std::optional<int> _lower;
  std::optional<int> _upper;
  WEMDicPROTECTION _protection = WEMDicPROTECTION_UNDEF;
  QAVUnicodeString _semantics;
  QAVString _allowedTargetPath;

  QAVUnicodeString _RoleName;
  QAVUnicodeString _RoleRef;
  QAVUnicodeString _roleText;
  NyxDicLink<NyxDicEnumerator> _roleEnumerator;
};
