// Where a NyxDicExtension differs from a class as a knowledge type.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicKnowledgeType.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/OwnProperty.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// The nearest class that both are or derive from; null when they are unrelated.
NyxDicGenericClass* commonAncestorOf(NyxDicGenericClass* first, NyxDicGenericClass* second) {
  // Collects the whole chain of the first, then climbs from the second until it meets that chain.
  // With A under B under C, and D under B, the pair A and D gives B. If either is null, the result
  // is null.
  NyxOrderedSet<const NyxDicGenericClass*> chain;
  for (const NyxDicGenericClass* level = first; level; level = level->getSuperGenericClass()) chain.insert(level);
  while (second && !chain.contains(static_cast<const NyxDicGenericClass*>(second)))
    second = second->getSuperGenericClass();
  return second;
}

/// `WEMDicPRIMITIVE_UNDEF` for any type but the five plain ones.
WEMDicPRIMITIVEType primitiveOfPlainType(const QAVIType_var& type, const QAVIParmDictionary& types) {
  if (type == types.GetStringType()) return WEMDicPRIMITIVE_STRING;
  if (type == types.GetBooleanType()) return WEMDicPRIMITIVE_BOOLEAN;
  if (type == types.GetRealType()) return WEMDicPRIMITIVE_DOUBLE;
  if (type == types.GetIntegerType()) return WEMDicPRIMITIVE_INTEGER;
  if (type == types.GetDateType()) return WEMDicPRIMITIVE_DATE;
  return WEMDicPRIMITIVE_UNDEF;
}

HRESULT createDescribedSimple(NyxDicExtension& extension, const QAVAttributeInfos& description) {
  const QAVString name(description.Name().view());
  NyxDicAttribute* simple = nullptr;
  if (FAILED(extension.createSimple(&name, nullptr, &simple)) || !simple) {
    return NYX_ERROR("Failed to create Simple '" << name << "' while processing '" << extension.GetXNLSTag() << "'");
  }

  const QAVIParmDictionary_var types = QAVHwoGlobalFunctions::GetParmDictionary();
  const QAVIType_var& type = description.Type();
  WEMDicPRIMITIVEType code = primitiveOfPlainType(type, *types);
  // A magnitude has no primitive of its own: it is stored as a double plus the name of the
  // magnitude, which realTypeOf later uses to look the type up again. Any other type that is not
  // plain is refused.
  if (code == WEMDicPRIMITIVE_UNDEF) {
    if (!type || !type->IsaSortOf(types->GetMagnitudeType())) {
      return NYX_ERROR("Unable to compute primityve for Simple '" << name << "' while processing '"
                                                                  << extension.GetXNLSTag() << "'");
    }
    code = WEMDicPRIMITIVE_DOUBLE;
    const QAVUnicodeString magnitude = type->Name();
    simple->SetMagnitude(&magnitude);
  }

  if (const NyxDicPrimitive* primitive = extension.dictionary()->getPrimitive(code)) {
    simple->setPrimitive(*primitive);
    simple->SetProtection(WEMDicPROTECTION_FREE);
    simple->SetMultiValuated(false);
  }
  return S_OK;
}

}  // namespace

QAVIType_var NyxDicExtension::GetExposedExtendedType() const {
  QAVListPtrNyxDicObj scopes;
  if (IsCustomerExtension() || IsDeployment() || FAILED(getScopes(scopes, true, false)) || scopes.empty())
    return nullptr;

  auto* extended = nyx_element_cast<NyxDicGenericClass>(scopes[1]);
  // A single scope counts only when it is public itself; its super classes are not tried. The list
  // is numbered from 1.
  if (scopes.Size() == 1) return extended && extended->isPublic() ? extended : nullptr;
  // The first turn compares the first scope with itself and changes nothing. Once two scopes prove
  // unrelated, the null stays null for the rest.
  for (NyxDicObj* scope : scopes) extended = commonAncestorOf(extended, nyx_element_cast<NyxDicGenericClass>(scope));
  if (!extended) return nullptr;
  return extended->isPublic() ? QAVIType_var(extended) : extended->GetFirstExposedTypeInHierarchy();
}

HRESULT NyxDicExtension::GetCoreType(QAVHwoCoreTypeServices::HwoCoreType&) const { return E_FAIL; }

void NyxDicExtension::ComputeCoreInformation() {
  // Runs before the rest so that the method name written below is the one that stays. The super
  // type is already known here, because computeTypeChain links the whole chain before it asks for
  // core information, so the call to superType does not compute it again.
  NyxDicClassOrExtension::ComputeCoreInformation();
  if (IsDeployment() ||
      (IsSpecialization() && QAVHwoTypeServices::IsACustomerExtensionFromFather(knowledge().superType()))) {
    knowledge().details().instanciationMethod = "QAVKBEDelegateCustomerExtension";
  }
  // Only deployments with the automatic association property go on from here: the classes in their
  // scopes are told of them.
  if (!IsDeployment() || !hasTrueProperty(*this, QAVHwoPropertiesKeysPrivate::AutomaticAssociation)) return;

  QAVListPtrNyxDicObj scopes;
  getScopes(scopes, true, false);
  for (NyxDicObj* scope : scopes) {
    auto* extended = nyx_element_cast<NyxDicGenericClass>(scope);
    // The test by name keeps a repeated computation from adding the same deployment twice.
    if (extended && !extended->hasAutomaticDeploymentExtension(Name())) extended->AddAutomaticDeploymentExtension(this);
  }
}

HRESULT NyxDicExtension::EnrichExtensionModelingAChapter(const QAVListValQAVAttributeInfos& attributes) {
  for (const QAVAttributeInfos& description : attributes) {
    if (FAILED(createDescribedSimple(*this, description))) {
      return NYX_ERROR("EnrichExtensionModelingAChapter() failed  while processing '" << GetXNLSTag() << "'");
    }
  }
  // Drops the cached descriptions, so that the next request for attributes sees the new ones.
  RefreshAttributesIfNecessary();
  return S_OK;
}
