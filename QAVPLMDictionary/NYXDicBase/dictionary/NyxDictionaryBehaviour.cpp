// The dictionary's operations on procedure and method files, all of which go to its behaviour dictionary.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicProcedure.h"

HRESULT NyxDictionary::loadPrereqMethodPackages() { return _behaveDictionary->loadMethodFiles(); }

HRESULT NyxDictionary::loadPrereqProcedurePackages() { return _behaveDictionary->loadPrereqProcedurePackages(); }

HRESULT NyxDictionary::loadProcedurePackage(const QAVUnicodeString& fileName) {
  return _behaveDictionary->loadProcedureFile(fileName);
}

HRESULT NyxDictionary::addProcedurePackageToBeLoaded(const QAVUnicodeString& fileName) {
  return _behaveDictionary->addProcedurePackageToBeLoaded(fileName);
}

HRESULT NyxDictionary::getProcedurePackage(const QAVUnicodeString& name, NyxDicEmofPackage*& package) {
  return name.empty() ? E_INVALIDARG : _behaveDictionary->getPackage(name, package);
}

HRESULT NyxDictionary::GetBehavePackages(QAVListPtr<NyxDicEmofElement>& packages) const {
  for (NyxDicEmofPackage* package : _behaveDictionary->packages()) packages.Append(package);
  return S_OK;
}

HRESULT NyxDictionary::GetProcedure(const QAVString& name, WEMIDicProcedure** procedure) const {
  if (!procedure) return NYX_ERROR(_INVALID_INPUT);
  NyxDicProcedure* found = nullptr;
  if (const HRESULT rc = _behaveDictionary->getProcedure(name, &found); rc != S_OK) return rc;
  if (SUCCEEDED(mq::bind_Interface(found, procedure))) return S_OK;
  return NYX_ERROR("QueryInterface(IID_WEMIDicProcedure) failed !");
}

HRESULT NyxDictionary::GetProcedures(QAVListPtrIUnknown* procedures) const {
  if (!procedures) return NYX_ERROR(_INVALID_INPUT);
  procedures->RemoveAll();
  QAVListPtrNyxDicEmofElement found;
  const HRESULT rc = _behaveDictionary->getProcedures(found);
  return FAILED(rc) ? rc : ToExternalWorld(*procedures, found);
}
