#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicServiceElement.h"

class NyxDicInputParameters;
class NyxDicOutputParameters;
class NyxDicReturnParameter;

/// An operation that an interface offers, with the access that it needs. It answers `WEMIDicService`.
///
/// Its three groups of parameters exist only when a caller creates them: the reader skips them, and no cache holds
/// them.
class NyxDicService : public NyxDicServiceElement {
  QAV_DECLARE_CLASS(NyxDicService, NyxDicServiceElement);

 public:
  NyxDicService() : NyxDicServiceElement(WEMDicSERVICE) {}

  /// A second call hands out the same group, with `S_FALSE`.
  HRESULT CreateInputParameters(WEMIDicInputParameters** created);
  HRESULT CreateOutputParameters(WEMIDicOutputParameters** created);
  HRESULT CreateReturnParameter(WEMIDicReturnParameter** created);

  /// `E_FAIL` for a group that has not been created.
  HRESULT GetInputParameters(WEMIDicInputParameters** parameters) const;
  HRESULT GetOutputParameters(WEMIDicOutputParameters** parameters) const;
  HRESULT GetReturnParameter(WEMIDicReturnParameter** parameter) const;

  HRESULT GetSecurityPattern(WEMDicSECURITYPATTERN* pattern) const;
  /// Takes any code; one that has no name is not written.
  HRESULT SetSecurityPattern(WEMDicSECURITYPATTERN pattern);
  HRESULT GetWriteAccess(unsigned char* writes) const;
  HRESULT SetWriteAccess(unsigned char writes);

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }
  HRESULT FlushAll() override;

 protected:
  Members exportedMembers() const override;
  void childRemoved(const NyxDicObj& child) override;

 private:
  HRESULT readAttribute(std::string_view tag, std::string_view value);

  WEMDicSECURITYPATTERN _securityPattern = WEMDicSECURITYPATTERN_NONE;
  unsigned char _writeAccess = false;
  NyxDicInputParameters* _InputParameters = nullptr;
  NyxDicOutputParameters* _OutputParameters = nullptr;
  NyxDicReturnParameter* _ReturnParameter = nullptr;
};
