// Which declarations are checked, and what the checks have found.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NameUniqueness.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

bool NyxDictionary::isPackageToBeChecked(const QAVUnicodeString& packageName) const {
  return _startupLists->isToBeChecked(packageName);
}

HRESULT NyxDictionary::checkNameUniqueness(const NyxDicObj* element) const {
  if (!_isBuildTime) return S_OK;
  if (!element) return NYX_ERROR(_INVALID_INPUT);
  if (!_startupLists->isToBeChecked(element->getPackageName().view())) return S_OK;
  return reportDuplicateNames(*this, *element);
}

HRESULT NyxDictionary::logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                                     const QAVListValQAVUnicodeString& parameters) {
  _checkErrors->add({errorId, objectId, parameters});
  return S_OK;
}

HRESULT NyxDictionary::logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                                     const QAVUnicodeString& parameter) {
  return logCheckError(errorId, objectId, QAVListValQAVUnicodeString{parameter});
}

HRESULT NyxDictionary::logCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId) {
  return logCheckError(errorId, objectId, QAVListValQAVUnicodeString());
}

QAVListPtrNyxDicCheckError NyxDictionary::getCheckErrors() const {
  QAVListPtrNyxDicCheckError findings;
  for (const NyxDicCheckError& error : _checkErrors->errors()) findings.Append(&error);
  return findings;
}

void NyxDictionary::printCheckErrors() {
  const auto& settings = NyxDicEnvVarMgr::getInstance();
  if (!settings.dumpCheckError()) return;

  _checkErrors->printAndClear([&](const QAVUnicodeString& packageName) {
    if (isPackageToBeChecked(packageName) || !settings.checkAllERPackages()) return true;
    const NyxDicPackage* package = findPackage(packageName);
    return package && !package->isIRPC();
  });
}
