/*
 * Creates the parameters of a group and hands them out. Both creation methods fill one list, so a
 * simple and a relationship parameter cannot share a name. The export, the flush and the derived
 * groups work on that same list.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicParameterGroup.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicRelationshipParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicSimpleParameter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicRelationshipParameter.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicSimpleParameter.h"

HRESULT NyxDicParameterGroup::CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                                    WEMIDicSimpleParameter** created) {
  // The parameter joins the list before the binding looks at `created`, so a failed binding does
  // not undo the creation.
  const auto* parameter = NyxDicObjCreateIfNotExists<NyxDicSimpleParameter>({name, uuid}, _parameters, this);
  return mq::bind_Interface(parameter, created);
}

HRESULT NyxDicParameterGroup::CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                                          WEMIDicRelationshipParameter** created) {
  const auto* parameter = NyxDicObjCreateIfNotExists<NyxDicRelationshipParameter>({name, uuid}, _parameters, this);
  return mq::bind_Interface(parameter, created);
}

HRESULT NyxDicParameterGroup::GetParameters(QAVListPtrIUnknown* parameters) const {
  if (!parameters) return NYX_ERROR(" Invalid input argument, ioParameters is NULL");
  return ToExternalWorld(*parameters, _parameters);
}

NyxDicParameterGroup::Members NyxDicParameterGroup::exportedMembers() const {
  Members members;
  // The typed view passes over relationship parameters: a group with one of each kind exports one
  // member.
  for (const NyxDicObj* parameter : _parameters.as<NyxDicSimpleParameter>()) members.push_back(parameter);
  return members;
}

void NyxDicParameterGroup::collectChildLists(Lists& lists) {
  // The lists of the base stay in, and this group adds its own after them.
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_parameters);
}

HRESULT NyxDicParameterGroup::FlushAll() {
  // The parameters leave the dictionary while the group itself is still intact.
  RemoveFromDictionary(_parameters);
  return NyxDicElement::FlushAll();
}
