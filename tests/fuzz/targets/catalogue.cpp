#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "platform/system/QAVMsgCatalog.h"
#include "tests/fuzz/FuzzRound.h"

namespace {

void askLabel(WEMIDicElement& element) {
  QAVUnicodeString label;
  element.GetNLSValue(label);
}

/// The labels of the package's elements and of their attributes, and those that the index gives.
void askLabels(NyxDictionary& dictionary, NyxDicPackage& package) {
  QAVUnicodeString label;
  package.GetNLSValue(label);
  QAVListPtrNyxDicEmofObject elements;
  package.getNestedDeclarations(elements);
  for (NyxDicEmofObject* object : elements) {
    if (const WEMIDicElement_var element = static_cast<QAVBaseUnknown*>(object)) askLabel(*element);
    const WEMIDicWithAttributes_var owner = static_cast<QAVBaseUnknown*>(object);
    if (!owner) continue;
    QAVListValWEMIDicSimple_var attributes;
    owner->GetSimples(attributes, true);
    for (const WEMIDicSimple_var& attribute : attributes) askLabel(*attribute);
  }
  QAVListValQAVUnicodeString names, labels, icons;
  dictionary.GetSearchableTypeNamesFromIndex("", names, labels, icons);
}

}  // namespace

// The labels of a package come from the catalogue named after it, which is read once until it is reloaded.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write("Products.QAVNls", input);
  QAVMsgCatalog::Reload();
  NyxDictionary& dictionary = round.dictionary();
  dictionary.LoadPackageFromRunTimeView("Products");
  dictionary.loadIndex(round.path("RTV_Metadata.index"));
  for (NyxDicPackage* package : dictionary.getPackages()) askLabels(dictionary, *package);
}
