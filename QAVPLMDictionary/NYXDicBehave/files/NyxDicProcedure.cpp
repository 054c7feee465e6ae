/*
 * Keeps the dictionary's table of names in step with the procedure: the old name is withdrawn
 * before the base class changes it, and a new "Name" is registered afterwards.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

NyxDicProcedure::NyxDicProcedure(std::string_view fileLocation, std::string_view language) : NyxDicProcedure() {
  // "Parts.KProc" gives the name "Parts". The result is ignored, so a name already taken does not
  // keep the implementation from being made.
  NyxDicProcedure::addPropertyValue("Name", mq::string_algo::remove(fileLocation, ".KProc"));
  NyxDicEmofElement* implementation = nullptr;
  if (FAILED(NyxDicSubRoutine::createPropertyElement("Implementation", implementation, ""))) return;
  implementation->addPropertyValue("FileLocation", fileLocation);
  implementation->addPropertyValue("Language", language);
}

HRESULT NyxDicProcedure::addPropertyValue(std::string_view name, std::string_view value) {
  // An "id" renames a procedure whose name is empty, so either attribute can leave an entry under a former name.
  if (name == "Name" || getName().IsNull()) withdrawName();
  const HRESULT rc = NyxDicSubRoutine::addPropertyValue(name, value);
  NyxBehaveDictionary* dictionary = NyxBehaveDictionary::current();
  // Registration comes last because it needs the new name, and its result then replaces `rc`.
  return name == "Name" && dictionary ? dictionary->registerProcedureByName(this) : rc;
}

void NyxDicProcedure::withdrawName() {
  if (NyxBehaveDictionary* dictionary = NyxBehaveDictionary::current()) dictionary->withdrawProcedure(*this);
}
