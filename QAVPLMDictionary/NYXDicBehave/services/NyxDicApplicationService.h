#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A capability that a package announces, with its release level; see `NyxDictionary::IsApplicationServiceAvailable`.
/// It answers `WEMIDicApplicationService`, and no cache holds it.
class NyxDicApplicationService : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicApplicationService, NyxDicElement);

 public:
  NyxDicApplicationService() : NyxDicElement(WEMDicAPPLICATIONSERVICE) {}

  /// The text is never null, and is good until the level changes.
  HRESULT GetReleaseLevel(const char*& level) const;
  HRESULT SetReleaseLevel(const char* level);

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

 private:
  QAVString _releaseLevel;
};
