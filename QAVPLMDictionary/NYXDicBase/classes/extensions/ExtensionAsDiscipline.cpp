// The discipline that a NyxDicExtension stands for when it is declared with Discipline="Yes".

#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

// Turns an extension into a discipline bound to the classes that it extends. createAsDiscipline
// needs a package and either a super element or scopes, creates the discipline, and then adds the
// scopes of modelerExtension to it. That method climbs the super extensions and stops at the first
// that is not declared as a discipline, or at the topmost one; without a super extension, the
// extension supplies its own scopes.
const NyxDicExtension& NyxDicExtension::modelerExtension() const {
  const NyxDicExtension* level = this;
  while (const NyxDicExtension* super = level->superExtension()) {
    level = super;
    if (!level->declaresDiscipline()) break;
  }
  return *level;
}

HRESULT NyxDicExtension::createAsDiscipline() {
  if (!getPackage()) return NYX_ERROR("_Package data member is NULL for '" << GetXNLSTag() << "'");
  if (!superElement() && _Scopes.empty()) {
    return NYX_ERROR("both _SuperClass and _Scopes data members are NULL for '" << GetXNLSTag() << "'");
  }
  NyxDicDiscipline* discipline = createOwnDiscipline();
  if (!discipline) return E_FAIL;

  QAVListPtrNyxDicObj scopes;
  HRESULT rc = modelerExtension().getScopes(scopes, true, false);
  for (NyxDicObj* scope : scopes) {
    // This catches a failure of getScopes as well as one of AddClass in the previous round. A
    // duplicate class gives S_FALSE and does not stop the loop.
    if (FAILED(rc)) break;
    auto* extended = nyx_element_cast<NyxDicGenericClass>(scope);
    if (!extended) continue;  // A path type belongs to no discipline.
    rc = discipline->AddClass(extended);
    if (FAILED(rc)) {
      NYX_ERROR("NyxDicDiscipline::AddClass('" << scope->GetXNLSTag() << "') failed when processing '"
                                               << discipline->GetXNLSTag() << "', created from '" << GetXNLSTag()
                                               << "'");
    }
  }

  if (FAILED(rc)) return reportIncompleteDiscipline(*discipline);
  NYX_TRACE(3, "'" << discipline->GetXNLSTag() << "' successfully created from '" << GetXNLSTag() << "'");
  return rc;
}
