/*
 * Turns package text held in a test into metadata files of a temporary installation, loads them
 * through the dictionary manager and hands the results back as plain strings and handles. The
 * methods of `Site` write through `Installation`, while the free functions use the dictionary of
 * the process they run in and expect the installation as its working directory. Both sides build
 * file names and texts with the same helpers, so a package has one place and one form.
 */
#include "tests/support/model/Site.h"

#include <fstream>

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

namespace {

constexpr char kSiteResourcePackage[] = "Resources";

// The root must be `Package` in this namespace, which has to equal the `xmlns` that
// `checkedPackage` writes. `skip` leaves children and attributes unvalidated.
constexpr char kSchemaThatAllowsAnything[] = R"(
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="RODIvoviriradOzuvoru">
  <xs:element name="Package">
    <xs:complexType>
      <xs:sequence><xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>)";

std::string packageFileOf(std::string_view name) { return "metadata/" + std::string(name) + ".metadata"; }

}  // namespace

Site::Site() {
  write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
  write("ListDictionaryResources.txt", kSiteResourcePackage);
  // Creates the directory "metadata" as well, which `loadText` relies on.
  checkedPackage(kSiteResourcePackage);
}

void Site::package(std::string_view name, std::string_view content, std::string_view attributes) const {
  write(packageFileOf(name), packageText(name, content, attributes));
}

void Site::checkPackages(std::string names) {
  set("NYXDIC_BUILDTIME");
  set("NYXDIC_CheckIntegrityMetadataList", std::move(names));
}

void Site::checkedPackage(std::string_view name, std::string_view content, std::string_view attributes) const {
  write("metadata/RODIvoviriradOzuvoru.xsd", kSchemaThatAllowsAnything);
  package(name, content, "xmlns=\"RODIvoviriradOzuvoru\" " + std::string(attributes));
}

// Nothing is escaped: the name must fit an XML attribute, and the content must be well-formed.
std::string packageText(std::string_view name, std::string_view content, std::string_view attributes) {
  return "<Package Name=\"" + std::string(name) + "\" " + std::string(attributes) + ">\n" + std::string(content) +
         "\n</Package>\n";
}

WEMIDicMgr_var theManager() {
  WEMIDicMgr_var manager;
  GetWEMIDicMgr(manager);
  return manager;
}

NyxDictionary& theDictionary() { return *NyxDicData::env().getDictionary(); }

HRESULT loadPackages(const char* names) { return theManager()->LoadPackage(QAVUnicodeString(names)); }

HRESULT loadWithComments(const char* name) {
  const QAVString directory = "metadata";
  const QAVString package = name;
  return theManager()->LoadPackageFromDir(&directory, &package, WEMDicPERSISTENT_XML, 1);
}

HRESULT loadChecked(const char* names) { return theManager()->LoadPackageFromDirectory(names, "metadata"); }

HRESULT loadText(const char* name, std::string_view content, std::string_view attributes) {
  // The temporary stream closes at the end of this statement, so the text is complete in the file
  // before the load reads it.
  std::ofstream(packageFileOf(name)) << packageText(name, content, attributes);
  return loadPackages(name);
}

std::vector<std::string> loadedPackages() {
  QAVListValQAVUnicodeString names;
  theManager()->GetLoadedPackageNames(names);
  std::vector<std::string> loaded;
  for (const QAVUnicodeString& name : names) {
    if (name != kSiteResourcePackage) loaded.push_back(name.str());
  }
  return loaded;
}

std::vector<std::string> loggedCheckErrors() {
  std::vector<std::string> texts;
  for (const NyxDicCheckError& error : theDictionary().checkErrors().errors()) {
    // An error "E1" on "Screw" with the parameters "a" and "b" becomes "E1|Screw|a|b".
    QAVUnicodeString text = error.getId() + "|" + error.getObjectId();
    for (const QAVUnicodeString& parameter : error.getMessageParameters()) text += "|" + parameter;
    texts.push_back(text.str());
  }
  return texts;
}

WEMIDicPackage_var packageNamed(const char* name) {
  WEMIDicPackage_var found;
  // The dictionary is asked first, so the manager gets no request for a package that is not
  // loaded.
  if (theDictionary().isPackageLoaded(name)) theManager()->GetPackage(QAVUnicodeString(name), found);
  return found;
}

WEMIDicClass_var classNamed(const char* name) {
  WEMIDicClass_var found;
  if (theDictionary().getClass(name, false, false)) theManager()->GetClass(name, found, false);
  return found;
}

WEMIDicSimple_var simpleNamed(const char* className, const char* name) {
  WEMIDicSimple_var found;
  // A missing class gives an empty owner, which must not be dereferenced.
  if (const WEMIDicClass_var owner = classNamed(className)) owner->GetSimple(name, found);
  return found;
}
