// How a NyxDicGenericClass presents itself as a knowledge type: statuses, icon and labels.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/elements/MissingLabel.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

const NyxDicClassElement* simpleOrVolatileOf(NyxDicGenericClass& type, const QAVUnicodeString& name) {
  if (const NyxDicAttribute* simple = type.getSimple(name)) return simple;
  return type.getVolatile(name);
}

/// Where the search for an attribute goes on from a type that does not have it: the one scope of an extension.
NyxDicGenericClass* onlyScopeOf(const NyxDicGenericClass& type, const QAVUnicodeString& attributeName) {
  const auto* extension = nyx_element_cast<NyxDicExtension>(&type);
  if (!extension) return nullptr;
  QAVListPtrNyxDicObj scopes;
  extension->getScopes(scopes, true, false);
  if (scopes.Size() == 1) return nyx_element_cast<NyxDicGenericClass>(scopes[1]);
  if (scopes.empty()) {
    NYX_ERROR("Oops ?!? '" << type.GetXNLSTag() << "' does not extend any Class/RelationClass ?!? ");
  } else {
    NYX_ERROR("Oops ?!? '" << type.GetXNLSTag() << "' extends more than one Class/RelationClass. Cannot proceed to '"
                           << attributeName << "' attribute search.");
  }
  return nullptr;
}

}  // namespace

// Statuses

QAVHwoTypeQualification::Origin NyxDicGenericClass::GetOrigin() const {
  using Origin = QAVHwoTypeQualification::Origin;
  if (IsCusto() || IsDeployment()) return Origin::Customer;
  return IsDiscipline() ? Origin::Discipline : Origin::Modeler;
}

unsigned char NyxDicGenericClass::GetExtensibilityStatus() {
  for (NyxDicGenericClass* level = this; level->GetNature() == NyxDicNature::Standard;
       level = level->knowledge().superClass()) {
    if (level->IsCustomerExtensible()) return true;
    if (level->knowledge().superClass()) continue;

    const QAVIType_var& top = level->knowledge().librarySuperType();
    if (!top) {
      NYX_ERROR("_KnowledgeSuperType is NULL and _jyrCacheComputed='"
                << (level->knowledge().isComputed() ? "true" : "false") << "' for '" << level->GetXNLSTag() << "'");
    }
    const QAVITypeExtension_var business = top;
    return business && business->GetExtensibilityStatus();
  }
  return false;
}

unsigned char NyxDicGenericClass::GetDerivabilityStatus() const {
  const NyxDicNature nature = GetNature();
  return nature != NyxDicNature::Customization && nature != NyxDicNature::DeploymentExtension && IsSpecializable();
}

unsigned char NyxDicGenericClass::GetSearchableStatus() {
  QAVUnicodeString declared;
  FindPropertyByName(QAVHwoPropertiesKeysPrivate::Searchable, declared);
  return GetSearchableStatusDefault() && IsShownInUI() && declared != QAVHwoPropertiesKeysPrivate::Value_false;
}

unsigned char NyxDicGenericClass::IsShownInUI() const { return isPublic() && !isForProgrammersOnly(); }

HRESULT NyxDicGenericClass::GetCoreType(QAVHwoCoreTypeServices::HwoCoreType& type) const {
  const QAVUnicodeString coreName = getRIDIzozTypeName();
  const char* rootName =
      kind() == WEMDicRELATIONCLASS ? QAVHwoPLMDefinitions::Type_RelationType : QAVHwoPLMDefinitions::Type_BusinessType;
  return QAVHwoCoreTypeServices::HwoCoreTypeFromString(coreName.empty() ? rootName : coreName.view(), type);
}

HRESULT NyxDicGenericClass::ScopesOfAnExtension(QAVListValQAVIType_var& types) const {
  types.RemoveAll();
  const auto* extension = nyx_element_cast<NyxDicExtension>(this);
  if (!extension) {
    NYX_ERROR("unexpected value oNature=" << static_cast<int>(GetNature()) << " for '" << GetXNLSTag() << "'");
    return E_INVALIDARG;
  }
  QAVListPtrNyxDicObj scopes;
  if (FAILED(extension->getScopes(scopes, true, false)))
    return NYX_ERROR("getScopes() failed for '" << GetXNLSTag() << "'");
  for (NyxDicObj* scope : scopes) {
    const auto* type = nyx_element_cast<NyxDicGenericClass>(scope);
    if (type && type->IsShownInKnowledgeDictionary()) types.push_back(type);
  }
  return types.empty() ? S_FALSE : S_OK;
}

// Icon

std::string_view NyxDicGenericClass::ownIconName() const {
  const auto* details = _knowledge ? _knowledge->findDetails() : nullptr;
  if (details && details->iconName) return *details->iconName;
  return ownPropertyOf(*this, QAVHwoPropertiesKeysPrivate::IconName);
}

HRESULT NyxDicGenericClass::SetIconName(const QAVUnicodeString& name) {
  NyxDicKnowledgeType::Details& details = knowledge().details();
  const bool wasEmpty = details.iconName && details.iconName->empty();
  details.iconName = name;
  details.hasNoInheritedIcon = false;
  return wasEmpty ? S_OK : S_FALSE;
}

HRESULT NyxDicGenericClass::GetIconName(QAVUnicodeString& name, unsigned char withInheritance) {
  name.assign(ownIconName());
  if (!name.empty()) return S_OK;
  if (!withInheritance || knowledge().details().hasNoInheritedIcon) return S_FALSE;

  for (QAVIType_var type = knowledge().superType(); const QAVITypeExtension_var business = type;
       type = QAVSuperTypeOf(*type)) {
    if (const HRESULT rc = business->GetIconName(name, false); rc != S_FALSE) return rc;
  }
  knowledge().details().hasNoInheritedIcon = true;
  return S_FALSE;
}

// Labels

HRESULT NyxDicGenericClass::GetNLSName(const QAVUnicodeString& attributeName, QAVUnicodeString& label) {
  for (NyxDicGenericClass* type = this; type; type = onlyScopeOf(*type, attributeName)) {
    const NyxDicClassElement* attribute = simpleOrVolatileOf(*type, attributeName);
    if (!attribute) continue;
    QAVUnicodeString found = attribute->getNLSValue(type);
    if (found.empty()) break;
    label = std::move(found);
    return S_OK;
  }
  label = labelInPlaceOfMissing(attributeName);
  return S_FALSE;
}

HRESULT NyxDicGenericClass::GetNLSNameOfType(QAVUnicodeString& label) const {
  label = UserName();
  return S_OK;
}

HRESULT NyxDicGenericClass::TranslateValues(const QAVAttributeInfos& attribute,
                                            const QAVListValQAVUnicodeString& values,
                                            QAVListValQAVUnicodeString& labels) {
  labels.RemoveAll();
  if (values.empty()) return S_OK;
  const NyxDicAttribute* simple = getSimple(attribute.Name());
  if (!simple) return S_FALSE;

  QAVListValQAVUnicodeString authorized;
  QAVListValQAVUnicodeString translated;
  simple->GetAuthorizedValues(authorized, false);
  simple->GetAuthorizedValues(translated, true);
  if (authorized.Size() != translated.Size()) return S_FALSE;
  for (const QAVUnicodeString& value : values) {
    const int position = authorized.Locate(value);
    if (position == 0) return S_FALSE;
    labels.Append(translated[position]);
  }
  return S_OK;
}
