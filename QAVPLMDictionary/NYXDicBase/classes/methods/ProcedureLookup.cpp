/*
 * Searches for the procedure behind a method type and a usage by asking one type at a time. Each
 * type either ends the search with a result or names the next to ask in `_next`, and `run` loops
 * until none is named. A found procedure waits in `_found` until the loop is over. The result code
 * comes from the last type asked, not from the first with an opinion as in `findMethodSupport`.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/classes/methods/MethodChain.h"
#include "QAVPLMDictionary/NYXDicBase/classes/methods/MethodQuestions.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodType.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"

namespace {

/// One search for a procedure. Each `ask` gives the result of a type, or passes the question on with `refer`.
class ProcedureLookup {
 public:
  ProcedureLookup(std::string_view methodType, std::string_view usage) : _methodType(methodType), _usage(usage) {}

  HRESULT run(NyxDicElement& first, NyxDicProcedure*& procedure) {
    HRESULT rc = refer(&first);
    NyxDicChainGuard guard;
    // `_next` is emptied before the type is asked, so a type that refers to no other ends the
    // loop. After a cycle, `procedure` is left as the caller had it.
    while (NyxDicElement* type = std::exchange(_next, nullptr)) {
      if (!guard.allows(*type)) return E_FAIL;
      rc = ask(*type);
    }
    procedure = _found;
    // Once a discipline has passed the question to its class, an `S_FALSE` from further on becomes
    // `S_OK`. Failures are kept.
    return SUCCEEDED(rc) && _isOkUnlessFailed ? S_OK : rc;
  }

 private:
  using Implementation = NyxDicImplementationType;

  // The `S_OK` is provisional, as the next type's answer replaces it. With no next type, `E_FAIL`
  // is final.
  HRESULT refer(NyxDicElement* next) {
    _next = next;
    return next ? S_OK : E_FAIL;
  }

  HRESULT ask(NyxDicElement& type) {
    if (auto* discipline = nyx_element_cast<NyxDicDiscipline>(&type)) return askDiscipline(*discipline);
    // Has to come before the test for a generic class, which an extension passes as well: asked as
    // a class, it would never turn to its scopes.
    if (auto* extension = nyx_element_cast<NyxDicExtension>(&type)) return askExtension(*extension);
    const auto* genericClass = nyx_element_cast<NyxDicGenericClass>(&type);
    return genericClass ? askClass(*genericClass) : E_FAIL;
  }

  // Classes and extensions

  HRESULT askClass(const NyxDicGenericClass& type) {
    if (type.IsCusto()) return refer(fatherOf(type));
    if (type.isFromDiscipline()) return refer(type.fromDiscipline());

    const NyxDikMethod* method = nullptr;
    const HRESULT rc = findOwnMethod(type, method);
    if (method) return follow(type, *method);
    // A class that has methods, but none of this type, gives `S_OK` without a procedure; one with
    // no methods gives `S_FALSE`. Only a class that `IsDiscipline` holds for passes the question
    // to its super.
    if (!type.IsDiscipline()) return type.methods().empty() ? S_FALSE : rc;
    if (NyxDicGenericClass* super = type.getSuperGenericClass()) return refer(super);
    return NYX_ERROR("_SuperClass is NULL for '" << type.GetXNLSTag() << "'");
  }

  HRESULT askExtension(const NyxDicExtension& extension) {
    if (extension.isFromDiscipline()) return refer(extension.fromDiscipline());

    const NyxDikMethod* method = nullptr;
    const HRESULT rc = findOwnMethod(extension, method);
    if (method) return follow(extension, *method);
    // Here `S_FALSE` covers both cases, no methods and none that match.
    if (!extension.IsDiscipline()) return FAILED(rc) ? rc : S_FALSE;
    NyxDicExtension* super = extension.superExtension();
    // The super extension goes first; a scope is asked only when there is none.
    return refer(super ? super : firstScopeOf(extension));
  }

  // `S_OK` does not mean found: look at `found`. The first match wins, whereas `findMethodSupport`
  // lets the last one decide for a class. A method whose type cannot be read ends the search
  // before later ones are seen.
  HRESULT findOwnMethod(const NyxDicGenericClass& type, const NyxDikMethod*& found) const {
    for (const NyxDikMethod* method : type.methods().as<NyxDikMethod>()) {
      NyxDicEmofElement* realized = nullptr;
      if (FAILED(method->getRealizeMethodType(&realized))) {
        return NYX_ERROR("getRealizeMethodType() failed for '" << type.GetXNLSTag() << "'");
      }
      if (realized->getName() != _methodType) continue;
      found = method;
      break;
    }
    return S_OK;
  }

  HRESULT follow(const NyxDicGenericClass& type, const NyxDikMethod& method) {
    switch (method.implementationType()) {
      case Implementation::Self: return takeProcedure(type, method);
      // For an extension too this is the super, never a scope.
      case Implementation::AsFather: return refer(fatherOf(type));
      case Implementation::None: return S_FALSE;
      case Implementation::NotSet: break;
    }
    return S_OK;
  }

  HRESULT takeProcedure(const NyxDicGenericClass& type, const NyxDikMethod& method) {
    NyxDikProcedureForUsage* forUsage = nullptr;
    method.getProcedureForUsage(_usage, &forUsage);
    if (!forUsage) {
      // An extension that declares the method must have the usage, so a miss is an error. For a
      // class it is only traced and gives `S_FALSE`.
      if (type.kind() == WEMDicEXTENSION) {
        return NYX_ERROR("ProcedureForUsage '" << _usage << "' was not found for '" << type.GetXNLSTag() << "'");
      }
      NYX_TRACE(3, "--- INFO --- ProcedureForUsage '" << _usage << "' was not found for '" << type.GetXNLSTag() << "'");
      return S_FALSE;
    }
    _found = forUsage->getProcedure();
    if (_found) return S_OK;
    return NYX_ERROR("No Procedure was found for Usage '" << _usage << "' of '" << forUsage->GetXNLSTag() << "'");
  }

  static NyxDicGenericClass* firstScopeOf(const NyxDicExtension& extension) {
    QAVListPtrNyxDicObj scopes;
    // After a failure the list is emptied, so that a partly filled one is not used. No package is
    // loaded for the sake of this search.
    if (FAILED(extension.getScopes(scopes, /*includingSuper=*/true, /*loadPackageIfNeeded=*/false))) scopes.RemoveAll();
    // A path type can be a scope, but has no methods.
    std::erase_if(scopes.items(), [](NyxDicObj* scope) { return !nyx_element_cast<NyxDicGenericClass>(scope); });
    if (scopes.empty()) {
      NYX_ERROR("both _SuperClass and _Scopes data members are NULL for '" << extension.GetXNLSTag() << "'");
      return nullptr;
    }
    // Several scopes are only warned about; the first one is still used.
    if (scopes.Size() > 1) {
      NYX_TRACE(0, "*** WARNING *** '" << extension.GetXNLSTag() << "' extends " << scopes.Size() << "Classes ["
                                       << quoted(scopes) << "]");
    }
    // The list counts from 1, so this is the first scope.
    return nyx_element_cast<NyxDicGenericClass>(scopes[1]);
  }

  static QAVUnicodeString quoted(const QAVListPtrNyxDicObj& elements) {
    QAVUnicodeString text;
    // Elements A and B give 'A','B'.
    for (const NyxDicObj* element : elements) text += (text.empty() ? "'" : ",'") + element->GetNLSTag() + "'";
    return text;
  }

  // Disciplines, of which only the methods of the older form count

  HRESULT askDiscipline(NyxDicDiscipline& discipline) {
    // Comes before the origin and the methods are read, as both may rest on references still
    // pending.
    discipline.solvePendingReferences();
    if (discipline.isFromClass()) return refer(discipline.fromClass());

    HRESULT rc = S_FALSE;
    bool hasMetFault = false;
    for (const NyxDicMethod* method : discipline.behaviourMethods()) {
      NyxDicMethodType* realized = nullptr;
      // Without a match, the code left by the last method is the result.
      rc = method->getRealizeMethodType(&realized);
      if (!realized) {
        NYX_ERROR("Could not get the method Type");
        hasMetFault = true;
      } else if (realized->getName() == _methodType) {
        // The first matching method decides. The flag tells whether a method before it had no
        // readable type.
        return follow(discipline, *method, hasMetFault);
      }
    }
    return rc;
  }

  HRESULT follow(NyxDicDiscipline& discipline, const NyxDicMethod& method, bool hasMetFault) {
    switch (method.implementationType()) {
      case Implementation::Self: {
        QAVListPtrNyxDicEmofElement entries;
        const HRESULT rc = method.getProcedureForUsage(entries);
        // After such a fault no procedure is taken, even though this method matches; the result is
        // then that of reading the entries.
        return hasMetFault || entries.empty() ? rc : takeProcedure(discipline, entries);
      }
      case Implementation::AsFather:
        // Set directly instead of through `refer`, so a discipline without a class ends the search
        // with `S_OK` rather than `E_FAIL`. The flag stays on for the rest of the search.
        _next = fatherOf(discipline);
        _isOkUnlessFailed = true;
        return S_OK;
      // For a class, `None` gives `S_FALSE` and `NotSet` gives `S_OK`; here they give `S_OK` and
      // `E_FAIL`.
      case Implementation::None: return S_OK;
      case Implementation::NotSet: break;
    }
    return E_FAIL;
  }

  HRESULT takeProcedure(NyxDicDiscipline& discipline, const QAVListPtrNyxDicEmofElement& entries) {
    // Entries are read in order up to the wanted one, so a bad entry before it ends the search.
    for (NyxDicEmofElement* entry : entries) {
      auto* forUsage = nyx_element_cast<NyxDicProcedureForUsage>(entry);
      if (!forUsage) return NYX_ERROR("a procedureForUsage is NULL");
      NyxDicUsage* usage = nullptr;
      if (const HRESULT rc = forUsage->getUsage(&usage); !usage) {
        NYX_ERROR("Could not get the Usage of the procedureForUsage");
        return rc;
      }
      // An empty usage accepts the first entry.
      if (!_usage.empty() && usage->getName() != _usage) continue;

      const HRESULT rc = discipline.getUsedProcedure(*forUsage, _found);
      if (!_found) NYX_ERROR("Could not get the Used Procedure of the procedureForUsage");
      return rc;
    }
    // No entry for the usage is not a failure: the procedure is simply null.
    return S_OK;
  }

  // Views only: the caller's text must live as long as the lookup, which `findProcedure` ensures
  // by finishing within the call.
  const std::string_view _methodType;
  const std::string_view _usage;
  NyxDicElement* _next = nullptr;
  NyxDicProcedure* _found = nullptr;
  /// A discipline does not tell how its class came to find nothing.
  bool _isOkUnlessFailed = false;
};

}  // namespace

HRESULT findProcedure(NyxDicElement& type, std::string_view methodType, std::string_view usage,
                      NyxDicProcedure*& procedure) {
  return ProcedureLookup(methodType, usage).run(type, procedure);
}
