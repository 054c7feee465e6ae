// The entry functions of QAVPLMRelationEnums.h. They use nothing but the public interfaces.

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/GetWEMIDicMgr.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/QAVPLMRelationEnums.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnum.h"
#include "platform/component/QAVRef.h"

namespace {

using EnumHandle = QAVHandle<WEMIDicEnum>;

/// A search that found nothing is a failure, even when none of its calls failed.
HRESULT asMiss(HRESULT rc) { return FAILED(rc) ? rc : E_FAIL; }

/// The package of the relation enumerations, loaded as any caller loads it when it is not there yet.
HRESULT getRelationEnumsPackage(WEMIDicMgr& manager, WEMIDicPackage_var& package) {
  const QAVUnicodeString name(SiteData::kRelationEnumsPackage);
  if (SUCCEEDED(manager.GetPackage(name, package)) && package) return S_OK;
  WEMIDicPackage* loaded = nullptr;
  const HRESULT rc = manager.LoadPackage(name, loaded);
  package = WEMIDicPackage_var::adopt(loaded);
  return rc;
}

/// `found` is empty exactly after a failure.
HRESULT findRelationEnum(std::string_view enumName, EnumHandle& found) {
  WEMIDicMgr_var manager;
  if (const HRESULT rc = GetWEMIDicMgr(manager); FAILED(rc)) return rc;
  WEMIDicPackage_var package;
  HRESULT rc = getRelationEnumsPackage(*manager, package);
  if (FAILED(rc) || !package) return asMiss(rc);

  QAVListPtrIUnknown listed;
  rc = package->GetElements(&listed);
  std::vector<QAVRef<IUnknown>> elements;
  for (IUnknown* element : listed) elements.push_back(QAVRef<IUnknown>::adopt(element));

  for (const auto& element : elements) {
    void* queried = nullptr;
    rc = element->QueryInterface(IID_WEMIDicEnum, &queried);
    if (FAILED(rc)) continue;
    const auto enumeration = EnumHandle::adopt(static_cast<WEMIDicEnum*>(queried));
    QAVString name;
    if (rc = enumeration->GetName(&name); FAILED(rc)) return rc;
    if (name != enumName) continue;
    found = enumeration;
    return S_OK;
  }
  return asMiss(rc);
}

HRESULT handOutEnumerator(const EnumHandle& enumeration, const QAVString& name, WEMIDicEnumerator*& enumerator) {
  const HRESULT rc = enumeration->GetEnumerator(&name, &enumerator);
  return enumerator ? rc : asMiss(rc);
}

HRESULT findRelationEnumerator(std::string_view enumName, const QAVUnicodeString& name,
                               WEMIDicEnumerator*& enumerator) {
  enumerator = nullptr;
  if (name.empty()) return E_INVALIDARG;
  EnumHandle enumeration;
  if (const HRESULT rc = findRelationEnum(enumName, enumeration); FAILED(rc)) return rc;
  return handOutEnumerator(enumeration, QAVString(name.view()), enumerator);
}

HRESULT findRelationEnumerator(std::string_view enumName, int value, WEMIDicEnumerator*& enumerator) {
  enumerator = nullptr;
  EnumHandle enumeration;
  if (const HRESULT rc = findRelationEnum(enumName, enumeration); FAILED(rc)) return rc;

  QAVListValQAVString names;
  const HRESULT rc = enumeration->GetEnumValues(&names);
  for (int position = names.Size(); position >= 1; --position) {
    int candidate = 0;
    if (SUCCEEDED(enumeration->GetEnumValue(&names[position], &candidate)) && candidate == value) {
      return handOutEnumerator(enumeration, names[position], enumerator);
    }
  }
  return asMiss(rc);
}

}  // namespace

HRESULT QAVPLMGetRoleEnumValue(const QAVUnicodeString& name, WEMIDicEnumerator*& enumerator) {
  return findRelationEnumerator(SiteData::kRoleEnum, name, enumerator);
}

HRESULT QAVPLMGetRoleEnumValue(int value, WEMIDicEnumerator*& enumerator) {
  return findRelationEnumerator(SiteData::kRoleEnum, value, enumerator);
}

HRESULT QAVPLMGetSemanticsEnumValue(const QAVUnicodeString& name, WEMIDicEnumerator*& enumerator) {
  return findRelationEnumerator(SiteData::kSemanticsEnum, name, enumerator);
}

HRESULT QAVPLMGetSemanticsEnumValue(int value, WEMIDicEnumerator*& enumerator) {
  return findRelationEnumerator(SiteData::kSemanticsEnum, value, enumerator);
}

HRESULT QAVPLMCheckEnumValue(WEMIDicEnumerator* enumerator, const QAVString& enumName) {
  WEMIDicElement_var owner;
  if (!enumerator || FAILED(enumerator->GetOwnedBy(owner)) || !owner) return E_FAIL;
  QAVString name;
  return SUCCEEDED(owner->GetName(&name)) && name == enumName ? S_OK : E_FAIL;
}
