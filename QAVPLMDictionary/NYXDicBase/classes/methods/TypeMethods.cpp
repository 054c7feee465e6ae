// The operations of classes, extensions and disciplines on their methods.

#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/classes/methods/MethodQuestions.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicProcedure.h"

namespace {

constexpr char kDefaultMethodType[] = "ExportScope";
constexpr char kTakenOutput[] = ": oppProcedure==NULL or *oppProcedure!=NULL";

HRESULT handOutProcedure(const NyxDicProcedure& found, WEMIDicProcedure** procedure) {
  if (SUCCEEDED(mq::bind_Interface(&found, procedure))) return S_OK;
  return NYX_ERROR("Could not make a query interface on the procedure");
}

/// For the callers of a class or an extension, finding nothing is a failure.
HRESULT handOutProcedureOf(NyxDicGenericClass& type, const QAVString& methodType, const QAVString& usage,
                           WEMIDicProcedure** procedure) {
  NyxDicProcedure* found = nullptr;
  if (SUCCEEDED(findProcedure(type, methodType, usage, found)) && found) return handOutProcedure(*found, procedure);
  if (NYX_IS_TRACED(NyxDicTrace::kWarningLevel)) {
    NYX_ERROR("Could not get procedure for '" << methodType << "|" << usage << "' upon '" << type.GetXNLSTag() << "'");
  }
  return E_FAIL;
}

}  // namespace

// ---- Classes and extensions -----------------------------------------------------------------------------------------

HRESULT NyxDicGenericClass::createMethod(NyxDikMethod** created) {
  return NyxDikMethod::createIn(*this, editClassDetails().methods, created);
}

HRESULT NyxDicGenericClass::getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                                       NyxDicProcedure** procedure) {
  if (!procedure || *procedure) return NYX_ERROR(_INVALID_INPUT << ": oProcedure==NULL or *oProcedure!=NULL");
  return findProcedure(*this, methodType, usage, *procedure);
}

HRESULT NyxDicGenericClass::getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                                       WEMIDicProcedure** procedure) {
  if (!procedure || *procedure) return NYX_ERROR(_INVALID_INPUT << kTakenOutput);
  return handOutProcedureOf(*this, methodType, usage, procedure);
}

HRESULT NyxDicGenericClass::getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) {
  return getProcedureForMethodUsage(kDefaultMethodType, usage, procedure);
}

HRESULT NyxDicGenericClass::getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) {
  return getProcedureForMethodUsage(methodType, "", procedure);
}

HRESULT NyxDicGenericClass::supportMethodType(const QAVString& methodType, unsigned char& isSupported) {
  return findMethodSupport(*this, methodType, isSupported);
}

HRESULT NyxDicExtension::getProcedure(const QAVString& methodType, const QAVString& usage,
                                      NyxDicProcedure** procedure) {
  return getProcedureForMethodUsage(methodType, usage, procedure);
}

HRESULT NyxDicExtension::GetProcedure(const QAVString& methodType, const QAVString& usage,
                                      WEMIDicProcedure** procedure) {
  if (!procedure || *procedure) return NYX_ERROR(_INVALID_INPUT << kTakenOutput << ", this='" << GetXNLSTag() << "'");
  return handOutProcedureOf(*this, methodType, usage, procedure);
}

// ---- Disciplines ----------------------------------------------------------------------------------------------------

NyxDicGenericClass* NyxDicDiscipline::fromClass() const { return _fromClass.get(); }

HRESULT NyxDicDiscipline::addMethod(NyxDicMethod& method) {
  _BehaviourMethods.emplace_back(&method);
  return S_OK;
}

std::vector<NyxDicMethod*> NyxDicDiscipline::behaviourMethods() const {
  std::vector<NyxDicMethod*> methods;
  for (const auto& method : _BehaviourMethods) {
    if (method) methods.push_back(method.get());
  }
  return methods;
}

HRESULT NyxDicDiscipline::getUsedProcedure(NyxDicProcedureForUsage& forUsage, NyxDicProcedure*& procedure) {
  if (!forUsage.makesLocalProcedure()) return forUsage.getUsedProcedure(&procedure);
  const NyxDicLink key(&forUsage);
  if (!_localProcedures.contains(key)) {
    QAVRef<NyxDicProcedure> local;
    forUsage.getUsedProcedure(local.out());
    _localProcedures.insert({key, local.get()});
  }
  procedure = _localProcedures.find(key)->value.get();
  return S_OK;
}

HRESULT NyxDicDiscipline::getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                                     NyxDicProcedure** procedure) {
  if (!procedure || *procedure) return NYX_ERROR(_INVALID_INPUT << kTakenOutput);
  return findProcedure(*this, methodType, usage, *procedure);
}

HRESULT NyxDicDiscipline::getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                                     WEMIDicProcedure** procedure) {
  if (!procedure) return NYX_ERROR("Invalid Input argument oppProcedure==NULL");
  if (*procedure) return NYX_ERROR("Invalid Input argument *oppProcedure!=NULL");
  NyxDicProcedure* found = nullptr;
  const HRESULT rc = findProcedure(*this, methodType, usage, found);
  if (FAILED(rc)) return NYX_ERROR("Could not get the procedure");
  return found ? handOutProcedure(*found, procedure) : rc;
}

HRESULT NyxDicDiscipline::getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) {
  return getProcedureForMethodUsage(kDefaultMethodType, usage, procedure);
}

HRESULT NyxDicDiscipline::getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) {
  return getProcedureForMethodUsage(methodType, "", procedure);
}

HRESULT NyxDicDiscipline::supportMethodType(const QAVString& methodType, unsigned char& isSupported) {
  return findMethodSupport(*this, methodType, isSupported);
}
