#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A step of a path of instances: the types that some instances of the chain may have. It answers
/// `WEMIDicPathOfInstancesConstraint`.
///
/// A step takes its XML attributes through `setProperty`, which refuses any it does not know. Its name and uuid are
/// made by its owner, and never written.
class NyxDicPathOfInstancesConstraint : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicPathOfInstancesConstraint, NyxDicElement);

 public:
  HRESULT GetAuthorizedTypeExpr(QAVString& expression) const;

  /// "RemainingAuthorizedTypeExpr" can be set, as another name for "AuthorizedTypeExpr", but not read.
  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }

 protected:
  using NyxDicElement::NyxDicElement;

  const QAVString& authorizedTypes() const { return _authorizedTypes; }

 private:
  QAVString _authorizedTypes;
};
