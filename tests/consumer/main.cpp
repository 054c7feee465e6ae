/*
 * Checks, from outside the dictionary library, that a program can include its headers, link to it,
 * load a package and find its messages. The exit code is 0 when all holds.
 */
#include <QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h>
#include <QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h>
#include <QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h>
#include <QAVPLMDictionary/QAVPLMDictionary.h>

#include <iostream>

namespace {

bool check(bool holds, const char* what) {
  std::cout << what << (holds ? ": yes\n" : ": NO\n");
  return holds;
}

}  // namespace

int main() {
  WEMIDicMgr_var manager;
  WEMIDicClass_var part;
  const NyxDicCheckError error("DuplicateName", "", {"Part"});

  // The first failure ends the chain, so manager and part are not used unless the calls that fill
  // them succeeded.
  const bool works =
      check(SUCCEEDED(GetWEMIDicMgr(manager)) && SUCCEEDED(manager->LoadPackage("Products")), "Loads a package") &&
      check(SUCCEEDED(manager->GetClass("Part", part, false)), "Finds a class") &&
      check(mq::nyx_cast<NyxDicClass*>(part) != nullptr, "Exports its implementation classes") &&
      check(error.getNlsError() != error.getAllProperties(), "Finds its message catalogue");
  return works ? 0 : 1;
}
