/*
 * Narrows a parameter group to a single parameter. Both creation methods check the inherited list
 * and go on to the base only while it is empty, so a simple and a relationship parameter exclude
 * each other.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicReturnParameter.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

HRESULT NyxDicReturnParameter::CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                                     WEMIDicSimpleParameter** created) {
  if (!parameters().empty()) return refuseSecondParameter();
  return reportCreation(NyxDicParameterGroup::CreateSimpleParameter(name, uuid, created), "SimpleParameter", name);
}

HRESULT NyxDicReturnParameter::CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                                           WEMIDicRelationshipParameter** created) {
  if (!parameters().empty()) return refuseSecondParameter();
  const HRESULT rc = NyxDicParameterGroup::CreateRelationshipParameter(name, uuid, created);
  return reportCreation(rc, "RelationshipParameter", name);
}

HRESULT NyxDicReturnParameter::GetParameter(WEMIDicElement** parameter) const {
  if (!parameter) return NYX_ERROR(" Invalid input argument, oDicElement is NULL");
  if (parameters().empty()) return NYX_ERROR(" _Parameter is not defined");
  // Positions count from 1, and the check above makes sure that this one exists.
  return mq::bind_Interface(parameters()[1], parameter);
}

HRESULT NyxDicReturnParameter::refuseSecondParameter() const {
  // Callers come here only with a filled list, so position 1 can be read.
  return NYX_ERROR(" Parameter " << parameters()[1] << " has already been defined for " << this);
}

// Looks at the list as well as at `rc`: when `created` is null, `rc` is `E_FAIL` but the list
// holds one parameter, so no error line appears.
HRESULT NyxDicReturnParameter::reportCreation(HRESULT rc, const char* tag, const QAVString* name) const {
  // A caller that gave no output has its parameter all the same.
  if (FAILED(rc) && parameters().empty()) {
    NYX_ERROR(" Could not create " << tag << " " << (name ? name->view() : "") << " in " << this);
  }
  return rc;
}
