#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A named group of constraints on classes and on the relations between them.
class WEMIDicClassRule : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicClassRule, WEMIDicElement, "{942B5A6A-2F85-4D1F-84F6-CC2AE4B28A03}");

  /// The class pattern constraint of that name.
  virtual HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint_var& constraint) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint** constraint) = 0;
  /// All class pattern constraints.
  virtual HRESULT GetClassPatternConstraintList(QAVListValWEMIDicClassPatternConstraint_var& constraints) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetClassPatternConstraintList(QAVListPtrIUnknown* constraints) = 0;
  /// The semantic relation of that name.
  virtual HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation_var& relation) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) = 0;
  /// All semantic relations.
  virtual HRESULT GetSemanticRelationList(QAVListValWEMIDicSemanticRelation_var& relations) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) = 0;
  /// The pattern constraint of that name.
  virtual HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint_var& constraint) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) = 0;
  /// All pattern constraints.
  virtual HRESULT GetPatternConstraintList(QAVListValWEMIDicSRPatternConstraint_var& constraints) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) = 0;
};

inline constexpr const IID& IID_WEMIDicClassRule = WEMIDicClassRule::interfaceId;
