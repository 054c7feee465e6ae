/*
 * Writes procedure and method files into a test site and reads back what the dictionary made of
 * them. The lookup helpers ask theDictionary() or theManager(), so the tests call them inside a
 * scenario that the site runs.
 */
#pragma once

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

/// A site with procedure and method files.
class BehaviourSite : public Site {
 public:
  static std::string procedureText(const std::string& name, const std::string& content) {
    // Name and content go in as they are: a caller escapes XML characters itself, and a single
    // quote in the name would end the attribute.
    return "<ProcedurePackage Name='" + name + "'>" + content + "</ProcedurePackage>";
  }
  void procedures(const std::string& name, const std::string& content) const {
    write("metadata/procedures/" + name + ".proc", procedureText(name, content));
  }
  void methods(const std::string& name, const std::string& content) const {
    write("metadata/methods/" + name + ".meth", "<MethodPackage Name='" + name + "'>" + content + "</MethodPackage>");
  }
};

inline NyxBehaveDictionary& theBehaviour() { return theDictionary().behaveDictionary(); }

inline Texts loadedBehaviourFiles() { return textsOf(theBehaviour().getLoadedPackageNames()); }

inline QAVHandle<WEMIDicProcedure> procedureNamed(const char* name) {
  return receive<WEMIDicProcedure>([&](auto out) { return theManager()->GetProcedure(name, out); });
}

/// The names of the parameters that a query lists, each followed by a blank; "fails" when it does.
inline std::string parametersOf(
    const QAVHandle<WEMIDicProcedure>& procedure,
    HRESULT (WEMIDicSubRoutine::*query)(QAVListPtrIUnknown&) = &WEMIDicSubRoutine::getParameters) {
  // Each listed entry carries a reference of its own, which the loop gives back after reading the
  // name.
  QAVListPtrIUnknown parameters;
  if (!procedure || FAILED((procedure.get()->*query)(parameters))) return "fails";
  std::string names;
  for (IUnknown* entry : parameters) {
    QAVString name;
    static_cast<WEMIDicParameterB*>(entry)->getName(name);
    names += name.str() + " ";
    entry->Release();
  }
  return names;
}

inline int occurrencesOf(const std::string& piece, const std::string& text) {
  int count = 0;
  // The search goes on one character further, so overlapping finds count: "aa" occurs twice in
  // "aaa".
  for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
  return count;
}
