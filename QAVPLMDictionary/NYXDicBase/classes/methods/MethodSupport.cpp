/*
 * Follows a type from one element to the next until none is named, merging what each says about a
 * method type. The result code and the yes or no are settled separately, each by the first element
 * that gives one. Later elements are still asked, because an `E_FAIL` from any of them fails the
 * whole question.
 */
#include <optional>

#include "QAVPLMDictionary/NYXDicBase/classes/methods/MethodChain.h"
#include "QAVPLMDictionary/NYXDicBase/classes/methods/MethodQuestions.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodType.h"

namespace {

/// What one type says. What it leaves open is up to `next`, whose failure counts in any case.
struct Support {
  std::optional<HRESULT> rc = {};
  std::optional<bool> isSupported = {};
  NyxDicElement* next = nullptr;
};

Support supportOfFather(NyxDicGenericClass* father) { return father ? Support{.next = father} : Support{E_FAIL}; }

Support supportOfClass(const NyxDicGenericClass& type, std::string_view methodType) {
  const NyxDicPackage* package = type.getPackage();
  // A customer class is not asked about its own methods: its super answers for it.
  if (package && package->modelerType() == NyxDicModelerType::Custo) return supportOfFather(fatherOf(type));
  if (type.isFromDiscipline()) return {.next = type.fromDiscipline()};

  // Of several methods of one type, the last has the say.
  Support support;
  for (const NyxDikMethod* method : type.methods().as<NyxDikMethod>()) {
    NyxDicEmofElement* realized = nullptr;
    if (FAILED(method->getRealizeMethodType(&realized))) return {NYX_ERROR("Could not get the method Type")};
    if (realized->getName() != methodType) continue;
    switch (method->implementationType()) {
      // `support.next` is carried over, so after an earlier `AsFather` the answer is settled here,
      // but the father is still asked and can still fail the search.
      case NyxDicImplementationType::Self: support = {S_OK, true, support.next}; break;
      case NyxDicImplementationType::None: support = {S_FALSE, false, support.next}; break;
      // Settles the result code alone. If it is the only match, the caller gets `S_OK` and not
      // supported.
      case NyxDicImplementationType::NotSet: support.rc = S_OK; break;
      case NyxDicImplementationType::AsFather:
        // Wipes what earlier methods said, leaving both answers to the father.
        support = supportOfFather(fatherOf(type));
        if (!support.next) return support;
    }
  }
  return support;
}

Support supportOfDiscipline(NyxDicDiscipline& discipline, std::string_view methodType) {
  discipline.solvePendingReferences();
  HRESULT rc = S_FALSE;
  for (const NyxDicMethod* method : discipline.behaviourMethods()) {
    NyxDicMethodType* realized = nullptr;
    method->getRealizeMethodType(&realized);
    // Overwritten for each method, so without a match the last one decides the code: `S_OK` if its
    // type could be read. A discipline with no methods gives `S_FALSE`.
    rc = realized ? S_OK : NYX_ERROR("- Could not get the method Type");
    if (!realized || realized->getName() != methodType) continue;
    // Unlike for a class, the first matching method decides.
    switch (method->implementationType()) {
      case NyxDicImplementationType::Self: return {S_OK, true};
      case NyxDicImplementationType::None: return {S_FALSE, false};
      case NyxDicImplementationType::NotSet: return {E_FAIL};
      case NyxDicImplementationType::AsFather:
        NyxDicGenericClass* father = fatherOf(discipline);
        // A discipline without a class answers "not supported" with `S_OK`, where a class without
        // a super fails.
        return father ? Support{.next = father} : Support{S_OK, false};
    }
  }
  return {rc, false};
}

Support supportOf(NyxDicElement& type, std::string_view methodType) {
  if (auto* discipline = nyx_element_cast<NyxDicDiscipline>(&type)) return supportOfDiscipline(*discipline, methodType);
  // Extensions are generic classes and are answered here too, without a look at their scopes.
  const auto* genericClass = nyx_element_cast<NyxDicGenericClass>(&type);
  return genericClass ? supportOfClass(*genericClass, methodType) : Support{E_FAIL};
}

}  // namespace

HRESULT findMethodSupport(NyxDicElement& type, std::string_view methodType, unsigned char& isSupported) {
  isSupported = false;
  Support answer{.next = &type};
  NyxDicChainGuard guard;
  while (answer.next) {
    if (!guard.allows(*answer.next)) return E_FAIL;
    const Support support = supportOf(*answer.next, methodType);
    if (support.rc == E_FAIL) return E_FAIL;
    // A class with `AsFather` followed by `None` gives `S_FALSE` and false. Its father may then
    // say `S_OK` and true, but the first answers stand.
    if (!answer.rc) answer.rc = support.rc;
    if (!answer.isSupported.has_value()) answer.isSupported = support.isSupported;
    answer.next = support.next;
  }
  isSupported = answer.isSupported.value_or(false);
  return answer.rc.value_or(S_FALSE);
}
