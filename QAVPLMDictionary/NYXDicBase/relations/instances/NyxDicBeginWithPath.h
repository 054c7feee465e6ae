#pragma once

#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstancesConstraint.h"

/// The relation that a chain begins with, and the types that the rest of it may have. It answers
/// `WEMIDicBeginWithPath`.
class NyxDicBeginWithPath : public NyxDicPathOfInstancesConstraint {
  QAV_DECLARE_CLASS(NyxDicBeginWithPath, NyxDicPathOfInstancesConstraint);

 public:
  NyxDicBeginWithPath() : NyxDicPathOfInstancesConstraint(WEMDicBEGINWITHPATH) {}

  HRESULT GetRelationDefinition(QAVString& definition) const;
  /// What `GetAuthorizedTypeExpr` gives, but with `S_FALSE` when it is empty.
  HRESULT GetRemainingAuthorizedTypeExpr(QAVString& expression) const;

  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

 private:
  static constexpr std::string_view kRelationDefinition = "RelationDefinition";

  QAVString _relationDefinition;
};
