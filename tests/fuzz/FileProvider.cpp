/*
 * Has a provider fill a new factory dictionary and then asks each environment that can be fetched
 * for its packages, and for those and the classes of each modeler; the answers are dropped, as the
 * calls themselves are what is exercised.
 */
#include "tests/fuzz/FileProvider.h"

#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicTstProvider.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"

namespace {

void question(WEMIDicEnvironment& environment, const QAVListValQAVUnicodeString& modelers) {
  QAVListValQAVUnicodeString names;
  environment.GetUsablePackageNames(names);
  environment.GetAuthoringPackageNames(names);
  for (const QAVUnicodeString& modeler : modelers) {
    environment.GetUsablePackageNames(modeler, names);
    environment.GetUsableClassNames(modeler, "Item", names);
  }
}

}  // namespace

void loadThroughFileProvider(FuzzRound& round) {
  round.restart(/*fromFactory=*/true);
  NyxDictionary& dictionary = round.dictionary();
  NyxDicTstProvider().load(dictionary);

  QAVListValQAVUnicodeString environments, modelers;
  dictionary.GetEnvironmentNames(environments);
  dictionary.GetModelerNames(modelers);
  for (const QAVUnicodeString& name : environments) {
    WEMIDicEnvironment* environment = nullptr;
    if (FAILED(dictionary.GetEnvironment(name, &environment))) continue;
    // The handle takes over the reference that GetEnvironment gave and releases it once the
    // questions are done.
    question(*QAVHandle<WEMIDicEnvironment>::adopt(environment), modelers);
  }
}
