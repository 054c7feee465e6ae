// Checks one package file as its author would before delivering it, and writes the text, XML and HTML reports.
//
// usage: QAVDictionaryPath=examples/installation check_package DIRECTORY PACKAGE REPORT_DIRECTORY
//
// Exits with 0 for a sound package, 1 when it has errors, and 2 when it could not be checked.

#include <QAVPLMDictionary/NYXDicBase/context/NyxDicData.h>
#include <QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h>
#include <QAVPLMDictionary/NYXDicError/AllErrors.h>
#include <QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

enum ExitCode { Sound, Faulty, NotChecked };

int giveUp(const char* reason) {
  std::cerr << reason << '\n';
  return NotChecked;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return giveUp("usage: check_package DIRECTORY PACKAGE REPORT_DIRECTORY");
  const char* const directory = argv[1];
  const char* const name = argv[2];
  const std::string reports = std::string(argv[3]) + "/";

  // The library reads its switches once, when it is first used.
  setenv("NYXDIC_BUILDTIME", "1", true);
  setenv("NYXDIC_REMEMBER_checkBuildTime", "1", true);
  setenv("NYXDIC_CheckIntegrityMetadataList", name, true);
  NyxDictionary& dictionary = *NyxDicData::env().getDictionary();

  // First the load: it validates the file against its schema, and checks the package and its classes.
  const HRESULT loaded = dictionary.LoadPackageFromDirectory(name, directory);
  const QAVListPtrNyxDicCheckError findings = dictionary.getCheckErrors();
  std::cout << "Loading " << name << " found " << findings.Size() << " problem(s)." << std::endl;
  for (const NyxDicCheckError* finding : findings) std::cout << "- " << finding->getNlsMessage() << std::endl;
  if (FAILED(loaded)) return findings.empty() ? giveUp("The package could not be loaded.") : Faulty;

  // Then the installation's own rules. The one about role names needs the package that lists them.
  dictionary.LoadPackage("RELATION_ENUMS");
  AllErrors& errors = *AllErrors::getInstance();
  const HRESULT checked = errors.check(dictionary.findPackage(name), /*runtimeCheckOnly=*/false);
  if (FAILED(checked)) return giveUp("The declaration rules could not be applied.");

  std::cout << "\nViolations of the declaration rules, also reported as XML and HTML in " << reports << ":"
            << std::endl;
  if (FAILED(errors.writeShellReport()) || FAILED(errors.writeXMLReport(QAVString(reports))) ||
      FAILED(errors.writeHTMLReport(QAVString(reports + "NYXDicCheckMetadataResults.html")))) {
    return giveUp("The reports could not be written.");
  }
  return findings.empty() && checked == S_OK ? Sound : Faulty;
}
