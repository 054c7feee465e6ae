#pragma once

#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstancesConstraint.h"

/// The types that the instance at one position of a chain may have. It answers `WEMIDicInstancePath`.
class NyxDicInstancePath : public NyxDicPathOfInstancesConstraint {
  QAV_DECLARE_CLASS(NyxDicInstancePath, NyxDicPathOfInstancesConstraint);

 public:
  NyxDicInstancePath() : NyxDicPathOfInstancesConstraint(WEMDicINSTANCEPATH) {}

  /// -1 unless declared; `S_FALSE` for a negative position.
  HRESULT GetPositionInPath(int& position) const;

  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

 private:
  static constexpr std::string_view kPositionInPath = "PositionInPath";

  int _position = -1;
};
