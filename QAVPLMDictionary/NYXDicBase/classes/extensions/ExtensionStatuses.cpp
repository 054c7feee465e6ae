// The questions that a NyxDicExtension answers from its scopes and its package.

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The scope as a class or a relation class; null for any other kind.
const NyxDicGenericClass* asExtendedClass(const NyxDicObj* scope) {
  // An extension is a `NyxDicGenericClass` too, so the cast alone would let it through.
  return scope->kind() == WEMDicEXTENSION ? nullptr : nyx_element_cast<NyxDicGenericClass>(scope);
}

bool isIRPCByOnlyScope(const NyxDicExtension& extension, const NyxDicObj& scope) {
  // For this one scope the package of the extension decides, not the scope, and an extension
  // without a package is not IRPC.
  if (scope.getName() == SiteData::CoreTypes::kBusinessRoot) {
    return extension.getPackage() && extension.getPackage()->isIRPC();
  }
  if (const NyxDicGenericClass* extended = asExtendedClass(&scope)) return extended->isIRPC();
  NYX_TRACE(0, "--- Warning --- Method is not designed to process '"
                   << scope.GetXNLSTag() << "', which is supposed to be extended by '" << extension.GetXNLSTag()
                   << "'");
  return true;
}

/// Leaves the scopes that are extensions themselves in `toJudge`.
bool isIRPCByScopes(const NyxDicExtension& extension, NyxOrderedSet<const NyxDicExtension*>& toJudge) {
  QAVListPtrNyxDicObj scopes;
  // No scopes means no, so an extension whose names could not be bound is not IRPC.
  if (FAILED(extension.getScopes(scopes, true, false)) || scopes.empty()) {
    NYX_TRACE(3, "Oops !?! '" << extension.GetXNLSTag() << "' does not extend any Class/RelationClass ? ");
    return false;
  }
  // These lists count from 1, so this is the first and only element.
  if (scopes.Size() == 1) return isIRPCByOnlyScope(extension, *scopes[1]);

  for (const NyxDicObj* scope : scopes) {
    // A scope that is an extension is not asked directly, which could recurse; the loop in
    // `isIRPC` judges it by its own scopes.
    if (const auto* extended = nyx_element_cast<NyxDicExtension>(scope)) {
      toJudge.insert(extended);
    } else if (!nyx_element_cast<NyxDicExtension::Scope>(scope)->isIRPC()) {
      return false;
    }
  }
  return true;
}

}  // namespace

HRESULT NyxDicExtension::IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const {
  isExposed = false;
  // The scopes matter only for the knowledge purpose and only while no exposition is declared.
  // Every other case follows the rule of the base.
  if (purpose != WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE || customerExposition() != WEMDicCUSTOMEREXPOSITION_UNDEF) {
    return NyxDicClassOrExtension::IsExposedForPurpose(purpose, isExposed);
  }

  QAVListPtrNyxDicObj scopes;
  const HRESULT rc = getScopes(scopes, true, false);
  if (FAILED(rc)) return NYX_ERROR("this->getScopes() failed for '" << GetXNLSTag() << "'");
  for (const NyxDicObj* scope : scopes) {
    if (const NyxDicGenericClass* extended = asExtendedClass(scope)) {
      isExposed = extended->isPublic();
      // One public scope is enough. Without the break, a later scope that is not public would
      // overwrite the answer.
      if (isExposed) break;
    } else {
      NYX_ERROR("Oops, '" << scope->GetXNLSTag()
                          << "' is neither a Class nor a RelationClass. Error was encountered while processing '"
                          << GetXNLSTag() << "'");
    }
  }
  return rc;
}

unsigned char NyxDicExtension::isIRPC() const {
  if (NyxDicEnvVarMgr::getInstance().isIRPCFromPackage()) return NyxDicClassOrExtension::isIRPC();

  NyxOrderedSet<const NyxDicExtension*> toJudge;
  if (!isIRPCByScopes(*this, toJudge)) return false;
  // `toJudge` grows during this loop. With a class C and an extension E as scopes, C is judged at
  // once and E is put in the set, then E's own scopes are judged here. The set holds each
  // extension once, so a shared one is not judged again.
  for (const NyxDicExtension* extension : toJudge) {
    if (!isIRPCByScopes(*extension, toJudge)) return false;
  }
  return true;
}

NyxDicNature NyxDicExtension::GetNature() const {
  return IsDeployment() ? NyxDicNature::DeploymentExtension : NyxDicNature::Extension;
}
