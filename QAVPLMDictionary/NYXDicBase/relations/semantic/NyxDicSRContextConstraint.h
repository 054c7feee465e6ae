#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// Says in which context a semantic relation or a path applies. It answers `WEMIDicSRContextConstraint`.
class NyxDicSRContextConstraint : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicSRContextConstraint, NyxDicElement);

 public:
  NyxDicSRContextConstraint() : NyxDicElement(WEMDicSRCONTEXTCONSTRAINT) {}

  unsigned char IsImplicit() const { return _contextType == ContextType::Implicit; }
  unsigned char IsExplicit() const { return _contextType == ContextType::Explicit; }
  unsigned char IsUserDefined() const { return _contextType == ContextType::UserDefined; }
  HRESULT IsExplicit(unsigned char& isExplicit) const;

  /// `S_FALSE` for an empty text. Only an explicit context has a definition: any other gives `E_FAIL`.
  HRESULT GetContextDefinition(QAVString& definition) const;
  HRESULT GetValidityCheck(QAVString& check) const;

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }

 private:
  enum class ContextType : unsigned char { Implicit, Explicit, UserDefined };

  const char* contextTypeWord() const;

  ContextType _contextType = ContextType::Implicit;
  QAVUnicodeString _definition;
  QAVUnicodeString _validityCheck;
};
