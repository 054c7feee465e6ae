// The lookups of the functions that packages declare. None of them loads a package.

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicFunction.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicService.h"

NyxDikFunction* NyxDictionary::getFunction(const QAVUnicodeString& name) const {
  if (name.empty()) {
    static int timesReported = 0;
    refuseMissingName(timesReported);
    return nullptr;
  }
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    NyxDikFunction* function = nullptr;
    if (SUCCEEDED(package->getFunction(name, &function))) return function;
  }
  return nullptr;
}

HRESULT NyxDictionary::GetFunction(const QAVUnicodeString& name, WEMIDicFunction*& found) const {
  found = nullptr;
  const QAVString sought(name.view());
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    if (SUCCEEDED(package->getFunction(sought, &found))) return S_OK;
  }
  return E_FAIL;
}

HRESULT NyxDictionary::GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& found) const {
  found = NULL_var;
  const NyxDikFunction* function = getFunction(name);
  if (!function) return E_FAIL;
  return SUCCEEDED(mq::bind_Interface(function, found)) ? S_OK : reportBindingFailure("WEMDicFUNCTION", *function);
}

HRESULT NyxDictionary::GetFunctions(QAVListPtrIUnknown* functions) const {
  if (!functions) return NYX_ERROR("Invalid argument");
  functions->RemoveAll();
  HRESULT rc = S_OK;
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) rc = package->getFunctions(*functions);
  return rc;
}

HRESULT NyxDictionary::GetGlobalFunctions(QAVListPtrIUnknown* services) const {
  if (!services) return NYX_ERROR("Invalid input argument, oFunctionList is NULL");
  const NyxDicPackage* package = findPackage(SiteData::kGlobalFunctionsPackage);
  if (!package) {
    NYX_WARNING(" Package " << SiteData::kGlobalFunctionsPackage << " was not found.");
    return S_FALSE;
  }

  HRESULT rc = E_FAIL;
  QAVListPtrWEMIDicService found;
  for (const NyxDicObj* element : package->children().ofKind(WEMDicINTERFACE)) {
    rc = nyx_element_cast<NyxDicInterface>(element)->GetServices(found, /*withInherited=*/false);
    if (FAILED(rc)) break;
  }
  for (WEMIDicService* service : found) {
    if (SUCCEEDED(rc)) {
      services->Append(service);
    } else {
      service->Release();
    }
  }
  return rc;
}
