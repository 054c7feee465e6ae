// The operations that go through every loaded package. A failure is reported at the end, and stops nothing.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/DeclaredDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDictionary::createAsDisciplines() {
  HRESULT rc = S_OK;
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    for (NyxDicObj* type : package->children().genericClasses()) {
      if (FAILED(createDeclaredDiscipline(*nyx_element_cast<NyxDicGenericClass>(type)))) rc = E_FAIL;
    }
  }
  return rc;
}

HRESULT NyxDictionary::RemoveMasks() {
  NYX_CALL_STACK();
  HRESULT rc = S_OK;
  for (NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    if (FAILED(package->RemoveMasks())) rc = E_FAIL;
  }
  return rc;
}
