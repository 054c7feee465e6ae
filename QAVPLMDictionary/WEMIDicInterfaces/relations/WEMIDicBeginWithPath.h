#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstancesConstraint.h"

/// A constraint on how a chain of instances begins.
class WEMIDicBeginWithPath : public WEMIDicPathOfInstancesConstraint {
  QAV_DECLARE_INTERFACE(WEMIDicBeginWithPath, WEMIDicPathOfInstancesConstraint,
                        "{CFF0769C-E928-0000-020A-E83044000000}");

  /// The relation that the chain begins with.
  virtual HRESULT GetRelationDefinition(QAVString& definition) const = 0;
  /// The types that are allowed in the rest of the chain.
  virtual HRESULT GetRemainingAuthorizedTypeExpr(QAVString& expression) const = 0;
};

inline constexpr const IID& IID_WEMIDicBeginWithPath = WEMIDicBeginWithPath::interfaceId;
