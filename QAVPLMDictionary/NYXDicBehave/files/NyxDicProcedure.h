#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSubRoutine.h"

/// A routine that methods are bound to. The behaviour dictionary knows it by its "Name" for as long as it lives, unless
/// another procedure had that name first.
class NyxDicProcedure : public NyxDicSubRoutine {
  QAV_DECLARE_CLASS(NyxDicProcedure, NyxDicSubRoutine);

 public:
  NyxDicProcedure() : NyxDicSubRoutine(WEMDicPROCEDURE) {}
  /// A local procedure: it is in no package, has that one implementation, and is named after the file without ".KProc".
  NyxDicProcedure(std::string_view fileLocation, std::string_view language);
  ~NyxDicProcedure() override { withdrawName(); }

  using NyxDicSubRoutine::addPropertyValue;
  /// A "Name" that another procedure has is taken all the same, with `E_FAIL`.
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;

 private:
  void withdrawName();
};
