#include "QAVPLMDictionary/NYXDicError/Constraint.h"

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

QAVUnicodeString reportedElementName(const NyxDicEmofObject& declaration) {
  const auto* object = nyx_element_cast<NyxDicObj>(&declaration);
  return declaration.GetTag() + " " + (object ? object->GetNLSTag() : declaration.getName().asQUS());
}

QAVUnicodeString reportedMetadataName(const NyxDicEmofObject& declaration) {
  const auto* package = nyx_element_cast<NyxDicPackage>(&declaration);
  return package ? package->getModelerName() : declaration.getPackageName().asQUS();
}

}  // namespace

Constraint::Constraint()
    : MetadataError({.number = "CXXX",
                     .message = "No error Msg defined in XML File for this constraint error",
                     .explanationURL = {},
                     .isWarning = true}) {}

void Constraint::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == "name") {
    _name.assign(value);
  } else if (tag == "explanationURL") {
    description().explanationURL.assign(value);
  } else if (tag == "errorMSG") {
    description().message.assign(value);
  } else if (tag == "errorNo") {
    description().number.assign(value);
  } else if (tag == "isWarning") {
    description().isWarning = value == "Yes";
  } else if (tag == "checkAtRuntime") {
    _checkAtRuntime = value == "Yes";
  }
}

HRESULT Constraint::check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly) {
  return runtimeCheckOnly && !_checkAtRuntime ? S_OK : check(objToVerify);
}

HRESULT Constraint::throwConstraintError(NyxDicEmofObject* objToVerify) {
  if (FAILED(addViolatingDeclaration(objToVerify))) return E_FAIL;
  NYX_TRACE(1, getErrorMSG());
  return isWarning() ? S_OK : S_FALSE;
}

HRESULT Constraint::addViolatingDeclaration(NyxDicEmofObject* objToVerify) {
  if (!objToVerify) return NYX_ERROR("Input argument is NULL");
  _violatingDeclarations.emplace_back(objToVerify);
  addOccurence(mq::string_algo::toString(objToVerify->getUuid()), reportedElementName(*objToVerify),
               reportedMetadataName(*objToVerify));
  return S_OK;
}
