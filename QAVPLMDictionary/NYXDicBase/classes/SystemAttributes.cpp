// The attributes of a NyxDicGenericClass that play a role for the system.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVHwoPLMDefinitions.h"
#include "platform/system/QAVDbBinary.h"

HRESULT NyxDicGenericClass::GetMaturityAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_MATURITY, name);
}

HRESULT NyxDicGenericClass::GetModifiedAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_MODIFIED, name);
}

HRESULT NyxDicGenericClass::GetOrganizationAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_ORGANIZATION, name);
}

HRESULT NyxDicGenericClass::GetOriginatedAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_ORIGINATED, name);
}

HRESULT NyxDicGenericClass::GetOwnerAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_OWNER, name);
}

HRESULT NyxDicGenericClass::GetProjectAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_PROJECT, name);
}

HRESULT NyxDicGenericClass::GetReservedAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVED, name);
}

HRESULT NyxDicGenericClass::GetReservedByAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVEDBY, name);
}

HRESULT NyxDicGenericClass::GetMajorRevisionAttributeName(QAVString& name) {
  return GetAttributeName(WEMDicATTRIBUTEFUNCTIONALUSAGE_MAJORREVISION, name);
}

HRESULT NyxDicGenericClass::GetRevisionAttributeName(QAVString& name) {
  if (const HRESULT rc = GetMajorRevisionAttributeName(name); FAILED(rc)) return rc;
  if (name == QAVHwoPLMDefinitions::Attribute_majorrevision) name = QAVHwoPLMDefinitions::Attribute_revision;
  return S_OK;
}

HRESULT NyxDicGenericClass::CreateSystemAttribute(const QAVString& name, WEMDicPRIMITIVEType type, int maxLength,
                                                  unsigned char mandatory, WEMDicPROTECTION protection) {
  const auto fail = [&](const char* reason) {
    NYX_ERROR(reason);
    return NYX_ERROR(" Could not create system attribute " << name << " for " << GetXNLSTag());
  };

  const QAVDbBinary uuid(QAVUuid::generate());
  NyxDicAttribute* attribute = nullptr;
  if (FAILED(createSimple(&name, &uuid, &attribute))) return fail(" this->CreateSimple() failed");
  attribute->setDeclared(false);

  const NyxDicPrimitive* primitive = dictionary()->getPrimitive(type);
  if (!primitive) return fail(" dictionary_.GetPrimitive() failed");
  attribute->SetMaxLength(maxLength);
  attribute->setPrimitive(*primitive);
  attribute->SetProtection(protection);
  attribute->SetMandatory(mandatory);
  attribute->SetMultiValuated(false);

  const bool isReservation =
      name == QAVHwoPLMDefinitions::Attribute_reserved || name == QAVHwoPLMDefinitions::Attribute_reservedby;
  if (isReservation && protection != WEMDicPROTECTION_PRIVATE) attribute->SetOBRExposition(WEMDicOBREXPOSITION_L0);
  return S_OK;
}
