#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicCodeLocation.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicProcedure;
class NyxDicUsage;

/// Says which procedure implements one usage of its method's type: one of a ".proc" file, or else one made on the spot
/// from a file location and a language. It takes the name of its usage, and has no public interface.
class NyxDikProcedureForUsage : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikProcedureForUsage, NyxDicElement);

 public:
  NyxDikProcedureForUsage() : NyxDicElement(WEMDicPROCEDUREFORUSAGE) {}

  /// These give no reference. Null, with an error line, until the hrefs are solved.
  NyxDicUsage* getUsage() const;
  NyxDicProcedure* getProcedure() const;

  /// Empty when the procedure is made on the spot.
  const QAVUnicodeString& usedProcedureHref() const { return _usedProcedureHref; }

  /// Binds the usage and then the procedure, loading their files if need be.
  HRESULT solveHref();

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 private:
  HRESULT setUsedProcedureHref(std::string_view href);
  HRESULT bindUsage();
  HRESULT bindProcedure();
  HRESULT makeLocalProcedure();

  QAVUnicodeString _usageHref;
  QAVUnicodeString _usedProcedureHref;
  NyxDicCodeLocation _code;
  NyxDicLink<NyxDicUsage> _usage;
  NyxDicLink<NyxDicProcedure> _usedProcedure;
  NyxDicLink<NyxDicProcedure> _localProcedure;  ///< Its only lasting reference.
};
