#include "QAVPLMDictionary/NYXDicError/AllConstraintsRec.h"

#include "QAVPLMDictionary/NYXDicError/AllConstraints.h"
#include "QAVPLMDictionary/NYXDicError/ReportFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

std::unique_ptr<AllConstraintsRec>& processChecker() {
  // Never destroyed: a host may still write its reports from an exit hook.
  static auto& checker = *new std::unique_ptr<AllConstraintsRec>;
  return checker;
}

}  // namespace

AllConstraintsRec::AllConstraintsRec(int version) { addConstraint(std::make_unique<AllConstraints>(version)); }

AllConstraintsRec* AllConstraintsRec::getInstance() {
  if (!processChecker()) processChecker() = std::make_unique<AllConstraintsRec>(1);
  return processChecker().get();
}

HRESULT AllConstraintsRec::reset() {
  processChecker().reset();
  return S_OK;
}

HRESULT AllConstraintsRec::check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly) {
  if (!objToVerify) return NYX_ERROR("The object to verify is null ");
  HRESULT result = allConstraints().check(objToVerify, runtimeCheckOnly);
  if (FAILED(result)) return NYX_ERROR("A constraint could not be verified for the declaration of " << objToVerify);

  QAVListPtrNyxDicEmofObject declarations;
  if (FAILED(objToVerify->getNestedDeclarations(declarations))) {
    return NYX_ERROR("Could not get nested declarations of " << objToVerify);
  }
  for (NyxDicEmofObject* nested : declarations) {
    const HRESULT rc = check(nested, runtimeCheckOnly);
    if (FAILED(rc)) return NYX_ERROR("Could not verify the constraints of a nested declaration");
    if (rc == S_FALSE) result = S_FALSE;
  }
  return result;
}

HRESULT AllConstraintsRec::writeHTMLReport(unsigned int file) const {
  if (SUCCEEDED(allConstraints().writeHTMLReport(file))) return S_OK;
  return NYX_ERROR("Could not write the HTML report for _allConstraints");
}

HRESULT AllConstraintsRec::writeHTMLReport(const QAVString& path) const {
  return writeReportFile(path, [this](unsigned int file) { return writeHTMLReport(file); });
}
