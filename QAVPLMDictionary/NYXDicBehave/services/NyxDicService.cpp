/*
 * Keeps the access settings of a service and up to three groups of parameters, and turns the
 * settings into XML attributes and back. Creation and hand-out of the groups run through two
 * templates, which work on the pointer members of the service. Those pointers are let go when a
 * child is removed and on a flush, after which a create call makes a new group.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicService.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInputParameters.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicOutputParameters.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicReturnParameter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicInputParameters.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicOutputParameters.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicReturnParameter.h"

namespace {

constexpr char kSecurityPatternTag[] = "SecurityPattern";
constexpr char kWriteAccessTag[] = "WriteAccess";

// Serves both directions, from word to code on reading and from code to word on writing. The
// initial `WEMDicSECURITYPATTERN_NONE` has no entry, so a service that was given no pattern lists
// no such attribute.
constexpr AttributeWords::Word<WEMDicSECURITYPATTERN> kSecurityPatterns[] = {
    {"Browse", WEMDicSECURITYPATTERN_BROWSE}, {"Query", WEMDicSECURITYPATTERN_QUERY},
    {"Create", WEMDicSECURITYPATTERN_CREATE}, {"Modify", WEMDicSECURITYPATTERN_MODIFY},
    {"Delete", WEMDicSECURITYPATTERN_DELETE},
};

// `group` is a reference to the member of the service, so the assignment below is what sends the
// next call into the first branch.
template <class Group, class Interface>
HRESULT createGroup(const NyxDicService& service, Group*& group, Interface** created) {
  if (group) {
    NYX_TRACE(0, "*** WARNING *** " << Group::kTag << " was already defined for " << service);
    mq::bind_Interface(group, created);
    // `S_FALSE` passes `SUCCEEDED`: a caller that must tell a new group from an old one compares
    // with `S_OK`.
    return S_FALSE;
  }
  // A service named "Check" gets the output group "Check_OutputParameters".
  const NyxDicIdentity identity(service.Name() + "_" + Group::kTag);
  group = NyxDicObjCreate<Group>(identity, service);
  // The member is set by now, so a group whose binding fails stays with the service, and the next
  // call finds it.
  const HRESULT rc = mq::bind_Interface(group, created);
  if (FAILED(rc)) {
    NYX_TRACE(0, "*** ERROR *** Could not create " << Group::kTag << " " << identity.name << " in " << service);
  }
  return rc;
}

template <class Group, class Interface>
HRESULT handOutGroup(const NyxDicService& service, const Group* group, Interface** out) {
  // The warning does not end the call: the null group goes on to the binding, which supplies the
  // failure code.
  if (!group) NYX_WARNING("_" << Group::kTag << " has not been defined for " << service);
  return mq::bind_Interface(group, out);
}

}  // namespace

// Parameters

HRESULT NyxDicService::CreateInputParameters(WEMIDicInputParameters** created) {
  return createGroup(*this, _InputParameters, created);
}

HRESULT NyxDicService::CreateOutputParameters(WEMIDicOutputParameters** created) {
  return createGroup(*this, _OutputParameters, created);
}

HRESULT NyxDicService::CreateReturnParameter(WEMIDicReturnParameter** created) {
  return createGroup(*this, _ReturnParameter, created);
}

HRESULT NyxDicService::GetInputParameters(WEMIDicInputParameters** parameters) const {
  return handOutGroup(*this, _InputParameters, parameters);
}

HRESULT NyxDicService::GetOutputParameters(WEMIDicOutputParameters** parameters) const {
  return handOutGroup(*this, _OutputParameters, parameters);
}

HRESULT NyxDicService::GetReturnParameter(WEMIDicReturnParameter** parameter) const {
  return handOutGroup(*this, _ReturnParameter, parameter);
}

// Access

HRESULT NyxDicService::GetSecurityPattern(WEMDicSECURITYPATTERN* pattern) const {
  if (!pattern) return E_FAIL;
  *pattern = _securityPattern;
  return S_OK;
}

HRESULT NyxDicService::SetSecurityPattern(WEMDicSECURITYPATTERN pattern) {
  _securityPattern = pattern;
  return S_OK;
}

HRESULT NyxDicService::GetWriteAccess(unsigned char* writes) const {
  if (!writes) return E_FAIL;
  *writes = _writeAccess;
  return S_OK;
}

HRESULT NyxDicService::SetWriteAccess(unsigned char writes) {
  _writeAccess = writes;
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDicService::setAttribute(std::string_view tag, std::string_view value) {
  // The value is stored while the arguments are evaluated, so `checkReadBack` sees the service as
  // it is after the read.
  return checkReadBack(*this, tag, value, readAttribute(tag, value));
}

HRESULT NyxDicService::readAttribute(std::string_view tag, std::string_view value) {
  // No text makes this fail: whatever `isYes` does not accept counts as no.
  if (tag == kWriteAccessTag) return SetWriteAccess(AttributeWords::isYes(value));
  if (tag != kSecurityPatternTag) return NyxDicElement::setAttribute(tag, value);
  const auto pattern = AttributeWords::codeOf(kSecurityPatterns, value);
  // An unknown word leaves the former pattern in place.
  return pattern ? SetSecurityPattern(*pattern) : E_FAIL;
}

HRESULT NyxDicService::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == kWriteAccessTag) {
    value.assign(AttributeWords::yesOrNo(_writeAccess));
  } else if (tag == kSecurityPatternTag) {
    // A pattern without a word gives an empty value and still `S_OK`, whereas `listXMLAttributes`
    // leaves the attribute out.
    value.assign(AttributeWords::wordOf(kSecurityPatterns, _securityPattern));
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicService::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  if (FAILED(rc)) return rc;

  const std::string_view pattern = AttributeWords::wordOf(kSecurityPatterns, _securityPattern);
  if (!pattern.empty()) attributes.add(kSecurityPatternTag, pattern);
  // No write access is the default, so it is spelled out only in a detailed list.
  if (_writeAccess || attributes.isDetailed()) attributes.add(kWriteAccessTag, AttributeWords::yesOrNo(_writeAccess));
  return rc;
}

NyxDicService::Members NyxDicService::exportedMembers() const {
  Members groups{_InputParameters, _OutputParameters, _ReturnParameter};
  // Groups that were not created are null here and must not reach the writer. With only an output
  // group, one member remains; otherwise the order is input, output, return.
  std::erase(groups, nullptr);
  return groups;
}

// The members are plain pointers, so a group that is removed on its own must be forgotten here, or
// the getters would go on handing it out.
void NyxDicService::childRemoved(const NyxDicObj& child) {
  NyxDicServiceElement::childRemoved(child);
  forgetChild(_InputParameters, child);
  forgetChild(_OutputParameters, child);
  forgetChild(_ReturnParameter, child);
}

HRESULT NyxDicService::FlushAll() {
  // Each member is null before its removal starts, so whatever the removal calls on this service
  // no longer finds the group.
  RemoveFromDictionary(std::exchange(_InputParameters, nullptr));
  RemoveFromDictionary(std::exchange(_OutputParameters, nullptr));
  RemoveFromDictionary(std::exchange(_ReturnParameter, nullptr));
  return NyxDicElement::FlushAll();
}
