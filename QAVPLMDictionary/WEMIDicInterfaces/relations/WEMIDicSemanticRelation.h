#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A relation that is described by the constraints on its context and on its targets.
class WEMIDicSemanticRelation : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSemanticRelation, WEMIDicElement, "{CFD2A508-60B4-0000-020A-E83044000000}");

  /// The declared "AllowedTargetPath"; S_FALSE when there is none.
  virtual HRESULT GetAllowedTargetPath(QAVString& path) = 0;
  /// The context constraint of that name.
  virtual HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) = 0;
  /// The first context constraint; S_FALSE when there is none.
  virtual HRESULT GetContextConstraint(WEMIDicSRContextConstraint** constraint) = 0;
  /// The pattern constraint of that name.
  virtual HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) = 0;
  /// All context constraints.
  virtual HRESULT GetContextConstraintList(QAVListPtrIUnknown* constraints) = 0;
  /// All pattern constraints.
  virtual HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) = 0;
  /// Whether a minor revision of the target matters to the relation.
  virtual unsigned char IsMinorSensitive() const = 0;
};

inline constexpr const IID& IID_WEMIDicSemanticRelation = WEMIDicSemanticRelation::interfaceId;
