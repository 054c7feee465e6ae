#pragma once

// What the solvers of several files share.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicStepRun.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/ReferenceChecks.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/ResolutionSteps.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace ResolutionSteps {

/// The flags of a solver's lookups: a miss may load a package, though no caller has asked for that.
inline constexpr unsigned char kLoadIfNeeded = false;
inline constexpr unsigned char kForConvergence = true;

/// The target of a relationship that may point to anything.
inline constexpr std::string_view kAnyObjectTarget = "AnyObject";

inline const NyxDicEnvVarMgr& settings() { return NyxDicEnvVarMgr::getInstance(); }

/// The source, when it is of that kind and class; else null.
template <class Element>
Element* sourceAs(const Reference& reference, WEMDicTYPE kind) {
  return reference.source.kind() == kind ? nyx_element_cast<Element>(&reference.source) : nullptr;
}

/// The element of the entry's uuid. A miss is reported.
inline NyxDicObj* searchTarget(const Reference& reference) {
  return search_Obj(reference.dictionary, reference.entry, reference.position);
}

/// Gives `rc` back, after an error line when it is a failure.
HRESULT explained(HRESULT rc, std::string_view failure);

/// The error for a source that cannot have the XML attribute `tag`.
HRESULT refuseUsage(const Reference& reference, std::string_view tag);

/// Gives a relationship the type "AnyObject", and refuses any other source.
HRESULT pointToAnyObject(const Reference& reference, std::string_view tag);

/// An interface through which a solver hands targets over, and what its error lines call the target and the kind.
template <class Interface>
struct Binding {
  WEMDicTYPE kind;
  const char* targetWord;
  const char* kindWord;

  /// Calls `set` with the target as that interface. `failure` is the error line for when it fails.
  template <class Setter>
  HRESULT handOver(const NyxDicObj& target, Setter set, std::string_view failure) const {
    void* bound = nullptr;
    if (FAILED(target.bind_Interface(kind, &bound))) {
      return NYX_ERROR(targetWord << "->bind_Interface(" << kindWord << ",...) failed for " << target);
    }
    const auto handle = QAVHandle<Interface>::adopt(static_cast<Interface*>(bound));
    return explained(set(static_cast<Interface*>(bound)), failure);
  }
};

}  // namespace ResolutionSteps
