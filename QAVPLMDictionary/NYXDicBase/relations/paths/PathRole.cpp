// The role of a NyxDicPath: an enumerator of the installation's role enumeration.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"

HRESULT NyxDicPath::GetRole(QAVUnicodeString* role) const {
  if (!role) return E_INVALIDARG;
  role->assign(_roleEnumerator ? _roleEnumerator->name().view() : _roleText.view());
  return S_OK;
}

HRESULT NyxDicPath::SetRole(const QAVUnicodeString* role) {
  if (!role) return E_INVALIDARG;
  _roleText = *role;
  return S_OK;
}

HRESULT NyxDicPath::getRoleEnumerator(NyxDicEnumerator*& enumerator) const {
  enumerator = _roleEnumerator.get();
  return enumerator ? S_OK : S_FALSE;
}

HRESULT NyxDicPath::setRoleEnumerator(const NyxDicEnumerator* enumerator) {
  if (!enumerator) return NYX_ERROR(_INVALID_INPUT);
  _roleEnumerator = const_cast<NyxDicEnumerator*>(enumerator);
  return S_OK;
}

HRESULT NyxDicPath::bindLostLinks() {
  const HRESULT superBound = NyxDicGenericWithAttributes::bindLostLinks();
  if (!_roleEnumerator.isLost()) return superBound;
  const NyxDicEnumerator* role = findLostRole();
  return role && SUCCEEDED(setRoleEnumerator(role)) ? superBound : S_FALSE;
}

/// The enumerator of the role enumeration that has the removed one's name, else the one that has its uuid, without a
/// word when there is none.
const NyxDicEnumerator* NyxDicPath::findLostRole() const {
  const NyxDictionary* const model = dictionary();
  if (!model) return nullptr;
  const NyxDicEnumerator& lost = *_roleEnumerator.target();
  const NyxDicPackage* package = model->findPackage(SiteData::kRelationEnumsPackage);
  const auto* roles = package ? nyx_element_cast<NyxDicEnum>(package->getElement(SiteData::kRoleEnum)) : nullptr;
  if (const NyxDicEnumerator* role = roles ? roles->getEnumerator(lost.name().view()) : nullptr) return role;
  return nyx_element_cast<NyxDicEnumerator>(model->search_Obj(lost.getUuid()));
}

HRESULT NyxDicPath::SetRoleEnumerator(const WEMIDicEnumerator* enumerator) {
  if (!enumerator) return NYX_ERROR(_INVALID_INPUT);
  const auto* implementation = mq::nyx_cast<NyxDicEnumerator*>(enumerator);
  if (!implementation) return NYX_ERROR(" (NyxDicEnumerator*) iEnumerator->GetImpl() failed");
  return setRoleEnumerator(implementation);
}

HRESULT NyxDicPath::solveRoleName() { return reportTag(bindRoleByName(), "RoleName", _RoleName); }

HRESULT NyxDicPath::bindRoleByName() {
  using SiteData::kRelationEnumsPackage;
  using SiteData::kRoleEnum;
  if (_RoleName.empty()) return NYX_ERROR("_RoleName is NULL");

  const NyxDicPackage* package =
      dictionary() ? dictionary()->getPackage(QAVUnicodeString(kRelationEnumsPackage)) : nullptr;
  if (!package) return NYX_ERROR("Failed to recover Package '" << kRelationEnumsPackage << "'");
  const auto* roles = nyx_element_cast<NyxDicEnum>(package->getElement(kRoleEnum));
  if (!roles) return NYX_ERROR("Failed to recover Enum '" << kRoleEnum << "'");
  const NyxDicEnumerator* role = roles->getEnumerator(_RoleName);
  if (!role)
    return NYX_ERROR("Failed to recover Enumerator '" << _RoleName << "' from '" << roles->GetXNLSTag() << "'");
  return setRoleEnumerator(role);
}

HRESULT NyxDicPath::solveRoleRef() {
  if (!_RoleName.empty()) {
    NYX_WARNING("Presumably useless method call, because _RoleName='" << _RoleName << "' for '" << GetXNLSTag()
                                                                      << "'. Method is cancelled...");
    return S_FALSE;
  }
  return SUCCEEDED(bindRoleByUuid()) ? S_OK : NYX_ERROR("Failed to process '" << GetXNLSTag() << "'");
}

HRESULT NyxDicPath::bindRoleByUuid() {
  if (_RoleRef.empty()) return NYX_ERROR("Neither RoleName nor RoleRef has a value");

  const NyxDicObj* element = dictionary() ? dictionary()->search_Obj(mq::uuid_util::wrap(_RoleRef)) : nullptr;
  if (!element) return NYX_ERROR("_RoleRef='" << _RoleRef << "' refers to no element");
  if (const auto* role = nyx_element_cast<NyxDicEnumerator>(element)) return setRoleEnumerator(role);
  return NYX_ERROR("_RoleRef='" << _RoleRef << "' refers to '" << element->GetXNLSTag()
                                << "' when it should refer to a Enumerator.");
}
