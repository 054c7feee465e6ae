#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicWithAttributes.h"

/// A path: a member of a class that leads to another object through a chain of instances.
class WEMIDicSubRelationship : public WEMIDicWithAttributes {
  QAV_DECLARE_INTERFACE(WEMIDicSubRelationship, WEMIDicWithAttributes, "{B90319F9-CCBF-0000-0280-0310F6000000}");

  /// Whether an object may have several such paths; false unless declared.
  virtual HRESULT GetMultiValuated(unsigned char* multiValuated) const = 0;
  /// Who may see and change the path.
  virtual HRESULT GetProtection(WEMDicPROTECTION* protection) = 0;
  /// The names under which the path is stored.
  virtual HRESULT ProducePathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                             QAVUnicodeString& category) const = 0;
  /// The context constraint of that name.
  virtual HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) = 0;
  /// The pattern constraint of that name.
  virtual HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) = 0;
  /// All context constraints.
  virtual HRESULT GetContextConstraintList(QAVListPtrIUnknown* constraints) = 0;
  /// All pattern constraints.
  virtual HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) = 0;
  /// Lets an object have several such paths, or one only.
  virtual HRESULT SetMultiValuated(unsigned char multiValuated) = 0;
  /// Sets the protection.
  virtual HRESULT SetProtection(WEMDicPROTECTION protection) = 0;
  /// Always E_FAIL: a path has no target relationship.
  virtual HRESULT SetTarget(const WEMIDicRelationship* target) = 0;
  /// Sets the role.
  virtual HRESULT SetRole(const QAVUnicodeString* role) = 0;
  /// Sets the semantics.
  virtual HRESULT SetSemantics(const QAVUnicodeString* semantics) = 0;
  /// Sets the greatest number of paths.
  virtual HRESULT SetUpper(int upper) = 0;
  /// Sets the least number of paths.
  virtual HRESULT SetLower(int lower) = 0;
  /// Always E_FAIL: a path has no target relationship.
  virtual HRESULT GetTarget(WEMIDicRelationship** target) = 0;
  /// The greatest number of paths; -1 unless declared.
  virtual HRESULT GetUpper(int* upper) const = 0;
  /// The least number of paths; 0 unless declared.
  virtual HRESULT GetLower(int* lower) const = 0;
  /// The semantics.
  virtual HRESULT GetSemantics(QAVUnicodeString* semantics) = 0;
  /// The role.
  virtual HRESULT GetRole(QAVUnicodeString* role) = 0;
};

inline constexpr const IID& IID_WEMIDicSubRelationship = WEMIDicSubRelationship::interfaceId;
