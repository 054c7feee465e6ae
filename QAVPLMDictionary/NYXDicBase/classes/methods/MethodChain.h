#pragma once

// What the two questions of MethodQuestions.h have in common.

#include <cstddef>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

/// Notices, without allocating, that a chain of types has come back to one of them.
class NyxDicChainGuard {
 public:
  /// False, with an error line, when the chain is a cycle.
  bool allows(const NyxDicElement& type) {
    if (&type == _milestone) {
      NYX_ERROR("The methods of '" << type.GetXNLSTag() << "' lead back to it");
      return false;
    }
    // A milestone at every power of two: one of them is soon inside the cycle, and stays for a whole turn.
    ++_length;
    if ((_length & (_length - 1)) == 0) _milestone = &type;
    return true;
  }

 private:
  const NyxDicElement* _milestone = nullptr;
  std::size_t _length = 0;
};

/// The super of a class that answers as its father does; null, with an error line, when it has none.
inline NyxDicGenericClass* fatherOf(const NyxDicGenericClass& type) {
  NyxDicGenericClass* super = type.getSuperGenericClass();
  if (!super) NYX_ERROR("_SuperClass is NULL for class " << type.getName());
  return super;
}

/// The first loaded class of a discipline, or null. Anything but exactly one is worth an error line.
inline NyxDicGenericClass* fatherOf(NyxDicDiscipline& discipline) {
  const std::vector<NyxDicGenericClass*> classes = discipline.resolvedClasses();
  if (classes.size() != 1) {
    NYX_ERROR(
        "- The implementationType \"AsFather\" can be used only for a Discipline that refers to one, and only one "
        "Class");
  }
  return classes.empty() ? nullptr : classes.front();
}
