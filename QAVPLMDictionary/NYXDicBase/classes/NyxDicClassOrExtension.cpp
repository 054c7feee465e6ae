/*
 * Supplies what classes and extensions share: the exposition tag, the writing of their children as
 * XML, and the PLM check. That check compares the exposition of the element with that of its own
 * attributes, then corrects "Newable" on an element meant for programmers only. Its result tells
 * about the exposition alone; the correction changes the stored property and is just traced.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClassOrExtension.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicClassOrExtension::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != "OBRExposition") return NyxDicGenericClass::getAttribute(tag, value);
  value.assign(obrExpositionWord());
  return S_OK;
}

HRESULT NyxDicClassOrExtension::writeXML(NyxDicTagWriter& writer) const {
  for (const NyxHashList* children : {&properties(), &ownAttributes(), &subRelationships(), &volatiles()}) {
    writeXMLOf(*children, writer);
  }
  return S_OK;
}

unsigned char NyxDicClassOrExtension::IsLowObjectCount() const {
  return getPropertyValue("lowobjectcount", true) == "Yes";
}

HRESULT NyxDicClassOrExtension::CheckPLMIntegrity() {
  const HRESULT rc = checkOBRExposition();
  // Runs whatever the exposition check gave, so an element that fails is corrected too.
  forbidNewForProgrammerOnly();
  if (FAILED(rc)) NYX_WARNING("Checking " << *this << " failed");
  return rc;
}

HRESULT NyxDicClassOrExtension::checkOBRExposition() const {
  if (!isOBRExpositionDeclared()) return S_OK;
  if (declaredOBRExposition() == WEMDicOBREXPOSITION_UNDEF) {
    NYX_WARNING("Corrupted model for "
                << GetXNLSTag()
                << ". Illegal combination: _OBRExpositionExplicitlyDefined=true and _OBRExposition=undefined");
    return E_FAIL;
  }
  // Only a class at L0 restricts its attributes. With the class at L0, a first attribute at L1
  // gives `E_FAIL` and the rest are not looked at; with the class at L1, the attributes are not
  // examined.
  if (declaredOBRExposition() != WEMDicOBREXPOSITION_L0) return S_OK;

  for (const NyxDicAttribute* attribute : ownAttributes().as<NyxDicAttribute>()) {
    // Reset for each attribute, so that the level of the previous one cannot be taken for this
    // one's.
    WEMDicOBREXPOSITION exposition = WEMDicOBREXPOSITION_UNDEF;
    attribute->GetOBRExposition(&exposition);
    if (exposition != WEMDicOBREXPOSITION_L1) continue;
    NYX_WARNING("Invalid definition of " << attribute->GetXNLSTag()
                                         << ". Illegal value \"L1\" found for OBRExposition tag");
    return E_FAIL;
  }
  return S_OK;
}

void NyxDicClassOrExtension::forbidNewForProgrammerOnly() {
  if (!isForProgrammersOnly()) return;
  const QAVUnicodeString key = "Newable";
  const QAVUnicodeString newable = getPropertyValue(key, false);
  // Only an own value counts here: an element that does not declare "Newable" is left as it is,
  // and gets no property of its own.
  if (newable.empty() || newable == "No") return;

  NYX_TRACE(0, "--- WARNING --- The Newable property of '"
                   << GetXNLSTag() << "' is set to \"No\" because its CustomerExposition is \"ProgrammerOnly\"");
  if (auto* property = properties().find<NyxDicProperty>(key)) {
    property->setValue(QAVUnicodeString("No"));
  } else {
    NYX_ERROR("Oops ! Failed to access '" << key << "' Property of '" << GetXNLSTag() << "'");
  }
}
