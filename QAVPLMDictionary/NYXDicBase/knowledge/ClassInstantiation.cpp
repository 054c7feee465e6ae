// What the platform asks a NyxDicGenericClass when it creates an object: policies, vaults, extensions, default values,
// and the creation itself.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/DefaultParameter.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeRules.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypingTrace.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "platform/component/QAVCreateClassInstance.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// The word for the context's mode when the delegate refuses the type in it; else null.
const char* refusedCreationMode(const QAVIDelegateInstanciation& delegate, const QAVInstanciationContext& context,
                                const QAVUnicodeString& typeName) {
  if (context.IsIncrementalCreationMode() == S_OK) {
    return delegate.SupportsIncrementalCreation(typeName) ? nullptr : "incremental";
  }
  return delegate.SupportsFullCreation(typeName) ? nullptr : "full";
}

}  // namespace

// Business rules

HRESULT NyxDicGenericClass::RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies) {
  return knowledge().rules().RetrievePolicies(defaultPolicy, policies);
}

HRESULT NyxDicGenericClass::RetrieveVaultsForCreation(QAVUnicodeString& defaultVault,
                                                      QAVListValQAVUnicodeString& vaults) {
  return knowledge().rules().RetrieveVaultsForCreation(defaultVault, vaults);
}

HRESULT NyxDicGenericClass::RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults) {
  return knowledge().rules().RetrieveVaultsForSearch(vaults);
}

HRESULT NyxDicGenericClass::RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions) {
  return knowledge().rules().RetrieveExtensions(deploymentExtension, extensions);
}

HRESULT NyxDicGenericClass::GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names) {
  return knowledge().rules().GetAttributeNamesUsedForDisplayName(names);
}

HRESULT NyxDicGenericClass::AddAutomaticDeploymentExtension(const QAVIType_var& extension) {
  if (!extension) return E_INVALIDARG;
  knowledge().rules().addAutomaticExtension(extension->Name());
  return S_OK;
}

bool NyxDicGenericClass::hasAutomaticDeploymentExtension(const QAVUnicodeString& extensionName) const {
  const NyxDicTypeRules* rules = _knowledge ? _knowledge->findRules() : nullptr;
  return rules && rules->hasAutomaticExtension(extensionName);
}

HRESULT NyxDicGenericClass::ListAutomaticDeploymentExtensions(QAVListValQAVIType_var& extensions) {
  for (NyxDicGenericClass* level = this; level; level = level->knowledge().superClass()) {
    if (const NyxDicTypeRules* rules = level->knowledge().findRules()) rules->listAutomaticExtensions(extensions);
    if (const QAVITypeExtension_var top = level->knowledge().librarySuperType()) {
      top->ListAutomaticDeploymentExtensions(extensions);
    }
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::GetPLMAttrDefault(const QAVIType_var& type, const QAVUnicodeString& itemTypeName,
                                              QAVUnicodeString& value, VARIANT* variant, QAVIHwoParm_var& parameter) {
  if (!value.empty() && variant) return E_INVALIDARG;
  return makeDefaultParameter(type, {.itemTypeName = itemTypeName, .text = value, .variant = variant}, parameter);
}

// Instantiation

void NyxDicGenericClass::ComputeCoreInformation() {
  if (const auto icon = ownPropertyOf(*this, QAVHwoPropertiesKeysPrivate::IconName); !icon.empty()) {
    SetIconName(QAVUnicodeString(icon));
  }
  const std::string_view method = name() == SiteData::kDelegatedClass
                                      ? SiteData::kDelegatedClassInstantiationMethod
                                      : ownPropertyOf(*this, QAVHwoPropertiesKeysPrivate::JyrNew_InstanciationMethod);
  if (!method.empty() || IsInstanciable()) knowledge().details().instanciationMethod.assign(method);
}

unsigned char NyxDicGenericClass::IsInstanciable() const {
  const auto* details = _knowledge ? _knowledge->findDetails() : nullptr;
  return details && !details->instanciationMethod.empty();
}

int NyxDicGenericClass::ClassIsInstanciable(QAVBaseUnknown* object, const IID&) {
  const auto* type = object ? mq::nyx_cast<NyxDicGenericClass*>(object) : nullptr;
  return type && type->IsInstanciable();
}

QAVIDelegateInstanciation_var NyxDicGenericClass::GetInstanciationFactory() {
  knowledge().ComputeKnowledgeCache(NyxDicKnowledgeType::Level::Type);
  if (!IsInstanciable()) return nullptr;

  const QAVUnicodeString& method = knowledge().details().instanciationMethod;
  void* delegate = nullptr;
  if (FAILED(QAVCreateClassInstance(method.c_str(), nullptr, 0, QAVIDelegateInstanciation::ClassId(), &delegate))) {
    NyxDicTypingTrace().write({"No delegate instanciation implementation: '", method, "' for: ", name().view()});
    return nullptr;
  }
  return QAVIDelegateInstanciation_var::adopt(static_cast<QAVIDelegateInstanciation*>(delegate));
}

HRESULT NyxDicGenericClass::InstanciateObject(const QAVIHwoObject_var& father, const QAVUnicodeString& objectName,
                                              QAVIHwoObject_var& object, const QAVInstanciationContext* context,
                                              const QAVUnicodeString& typeName) {
  const QAVIDelegateInstanciation_var delegate = IsInstanciable() ? GetInstanciationFactory() : nullptr;
  if (!delegate) return E_FAIL;

  const QAVUnicodeString wanted = typeName.empty() ? Name() : typeName;
  if (kind() == WEMDicEXTENSION && context) {
    if (const char* mode = refusedCreationMode(*delegate, *context, wanted)) {
      NyxDicTypingTrace().write({"Extension type not supporting ", mode, " creation mode: ", name().view()});
      return E_INVALIDARG;
    }
  }
  return delegate->Instanciate(father, objectName, wanted, object, context);
}
