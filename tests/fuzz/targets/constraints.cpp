#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicError/AllErrors.h"
#include "tests/fuzz/FuzzRound.h"

// A checking tool's way: the rules are read at the first use after a reset, and the findings are reported.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write("PLMDictionaryDeclarationConstraints.xml", input);
  AllErrors::reset();
  AllErrors& errors = *AllErrors::getInstance();
  NyxDictionary& dictionary = round.dictionary();
  dictionary.LoadPackageFromRunTimeView("BikeShop");
  for (NyxDicPackage* package : dictionary.getPackages()) errors.check(package, false);
  errors.writeHTMLReport(round.path("findings.html").c_str());
  errors.writeXMLReport((round.path("") + "/").c_str());
  errors.writeShellReport();
  AllErrors::reset();
}
