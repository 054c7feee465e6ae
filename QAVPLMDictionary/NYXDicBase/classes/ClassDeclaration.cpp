// A NyxDicClass as package files and caches have it: its XML attributes, and its two written forms.

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassDetails.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

using AttributeWords::yesOrNo;

namespace {

const char* identificationWord(bool isExplicit) { return isExplicit ? "Explicit" : "Implicit"; }

}  // namespace

HRESULT NyxDicClass::setAttribute(std::string_view tag, std::string_view value) {
  const std::optional<HRESULT> rc = readOwnTag(tag, value);
  return reportTag(rc ? *rc : NyxDicClassOrExtension::setAttribute(tag, value), tag, value);
}

std::optional<HRESULT> NyxDicClass::readOwnTag(std::string_view tag, std::string_view value) {
  if (tag == "Abbreviation" || tag == "InstantiationOwnerTypes") {
    (tag == "Abbreviation" ? editDetails().abbreviation : editDetails().instantiationOwnerTypes).assign(value);
    // An empty value is accepted, but cannot be told from a missing one when it is read back.
    if (value.empty()) NYX_ERROR("Check if getAttribute('" << tag << "') has been implemented !");
  } else if (tag == "AggregatableTypes") {
    if (!value.empty()) editDetails().aggregatableTypes.assign(value);
  } else if (tag == "CreateInstName") {
    if (value.empty()) return S_OK;
    if (!dictionary()) return E_FAIL;
    editDetails().createInstName.assign(value);
    return dictionary()->addPendingCreateInstanceName(this, value);
  } else if (tag == "Extensible") {
    NYX_TRACE(1, "--- WARNING --- '" << GetXNLSTag() << "': Isn't '" << tag << "' tag supposed to be obsolete?");
    return S_FALSE;
  } else if (tag == "LogicalIdentification") {
    SetLogicalIdentification(value == "Explicit");
  } else if (tag == "Structured") {
    editDetails().isStructured = value == "Yes";
  } else {
    return std::nullopt;
  }
  return S_OK;
}

HRESULT NyxDicClass::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  const Details& declared = details();
  if (tag == "Abbreviation") {
    value = declared.abbreviation;
  } else if (tag == "AggregatableTypes") {
    value = declared.aggregatableTypes;
  } else if (tag == "OBR_Derivable") {
    value.assign(yesOrNo(IsOBRDerivable()));
  } else if (tag == "CreateInstName") {
    value = declared.createInstName;
  } else if (tag == "LogicalIdentification") {
    value = declared.isIdentificationExplicit ? identificationWord(*declared.isIdentificationExplicit) : "";
  } else if (tag == "InstantiationOwnerTypes") {
    value = declared.instantiationOwnerTypes;
  } else if (tag == "Structured") {
    value.assign(declared.isStructured ? yesOrNo(*declared.isStructured) : "");
  } else {
    return NyxDicClassOrExtension::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicClass::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicClassOrExtension::listXMLAttributes(attributes); FAILED(rc)) return rc;
  const Details& declared = details();
  const NyxDicModelerType modeler = modelerType();
  const bool isCusto = modeler == NyxDicModelerType::Custo;
  const bool isCurrentModel = getPackage() && getPackage()->isCurrentModel();

  if (!declared.abbreviation.empty()) attributes.add("Abbreviation", declared.abbreviation);
  if (!declared.aggregatableTypes.empty()) attributes.add("AggregatableTypes", declared.aggregatableTypes);
  if (!isCurrentModel && !isCusto && (IsOBRDerivable() || attributes.isDetailed())) {
    attributes.add("OBR_Derivable", yesOrNo(IsOBRDerivable()));
  }
  listCreateInstName(attributes);
  if (!declared.instantiationOwnerTypes.empty()) {
    attributes.add("InstantiationOwnerTypes", declared.instantiationOwnerTypes);
  }
  if (declared.isIdentificationExplicit && !isCusto && modeler != NyxDicModelerType::Top) {
    attributes.add("LogicalIdentification", identificationWord(*declared.isIdentificationExplicit));
  }
  if (declared.isStructured.value_or(false) && !isCusto && modeler != NyxDicModelerType::Core) {
    attributes.add("Structured", "Yes");
  }
  return S_OK;
}

/// Where packages are cached one by one the names are resolved on demand, so they are written resolved or not.
void NyxDicClass::listCreateInstName(NyxDicXMLAttributes& attributes) const {
  const bool isNamed = !details().createInstName.empty();
  const bool isBound = static_cast<bool>(details().instanceToCreate);
  if (isNamed != isBound && !NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    NYX_TRACE(0, "Oops ?!? Inconsistency detected between _InstanceToCreate and _CreateInstName data member of '"
                     << GetXNLSTag() << "'");
  } else if (isNamed) {
    attributes.add("CreateInstName", details().createInstName);
  }
}

HRESULT NyxDicClass::getPropertyNamesAndValues(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                               unsigned char inherited) const {
  NyxDicClassOrExtension::getPropertyNamesAndValues(names, values, inherited);
  for (const char* key : {"Abbreviation", "AggregatableTypes", "InstantiationOwnerTypes"}) {
    QAVUnicodeString value;
    getAttribute(key, value);
    if (value.empty()) continue;
    names.Append(QAVUnicodeString(key));
    values.Append(std::move(value));
  }
  return S_OK;
}

HRESULT NyxDicClass::GetPublicResourceURI(QAVUnicodeString& uri) const {
  uri = getPropertyValue("PublicResourceURI", false);
  return uri.empty() ? S_FALSE : S_OK;
}

HRESULT NyxDicClass::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicClassOrExtension::getNestedDeclarations(declarations);
  if (identifierSet()) declarations.Append(identifierSet());
  return S_OK;
}

bool NyxDicClass::hasNestedDeclarations() const {
  return identifierSet() || NyxDicClassOrExtension::hasNestedDeclarations();
}

HRESULT NyxDicClass::writeXML(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeXMLOpenTag(writer);
  if (SUCCEEDED(rc)) NyxDicClassOrExtension::writeXML(writer);
  if (SUCCEEDED(rc) && identifierSet()) identifierSet()->writeXML(writer);
  return closeElement(writer, rc);
}

HRESULT NyxDicClass::writeCache(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeCacheOpenTag(writer);
  if (SUCCEEDED(rc)) NyxDicClassOrExtension::writeCache(writer);
  if (SUCCEEDED(rc) && identifierSet() && !isBusinessRoot()) identifierSet()->writeCache(writer);
  return closeElement(writer, rc);
}
