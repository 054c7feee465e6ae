/*
 * Runs each fuzzer input against a dictionary on a temporary copy of the example installation. The
 * copy is made once per process and shared by its rounds; a new round clears only the caches, so
 * other files that a target writes stay until it puts them back with restore. The fuzzer's entry
 * point creates the round, passes the input to fuzz and lets the round's destructor question the
 * packages and load the good one. A wrong answer there aborts the process, which the fuzzer
 * reports.
 */
#include "tests/fuzz/FuzzRound.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"

namespace {

namespace fs = std::filesystem;

// Names that no seed holds, so that an input does not take them by chance.
constexpr char kGoodPackage[] = R"(<Package Name="Good7f3c91d2">
  <Class Name="Base7f3c91d2"><Simple Name="Size" Type="Integer" DefaultValue="42"/></Class>
  <Class Name="Derived7f3c91d2" SuperName="Base7f3c91d2"/>
</Package>)";

/// The installation of this process.
class Workplace {
 public:
  Workplace() {
    std::string pattern = (fs::temp_directory_path() / "dictionary-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    copyOver(QAV_SOURCE_DIR "/examples/installation", root);
    std::ofstream(root / "metadata/Good7f3c91d2.metadata") << kGoodPackage;
    // The installation and its caches are found through the environment, so this has to happen
    // before a dictionary is made; FuzzRound's constructor sees to it by calling installation()
    // first.
    setenv("QAVDictionaryPath", root.c_str(), true);
    setenv("XDG_CACHE_HOME", (root / "scratch").c_str(), true);
    setenv("TMPDIR", root.c_str(), true);
  }
  ~Workplace() { fs::remove_all(root); }

  fs::path root;
};

const fs::path& installation() {
  // Made at the first call and removed when the process exits normally; an abort leaves the
  // directory behind.
  static const Workplace workplace;
  return workplace.root;
}

void questionAttributes(WEMIDicWithAttributes& owner) {
  QAVListValWEMIDicSimple_var attributes;
  owner.GetSimples(attributes, true);
  for (const WEMIDicSimple_var& attribute : attributes) {
    QAVUnicodeString text;
    QAVListValQAVUnicodeString values;
    attribute->GetDefaultValue(text, nullptr);
    attribute->GetAuthorizedValues(values, true);
  }
}

void question(NyxDicPackage& package) {
  QAVUnicodeString text;
  package.buildCacheBuffer(text);
  NyxDicTagWriter writer(text, 0, NyxDicTagWriter::Layout::Indented);
  package.writeXML(writer);

  QAVListPtrNyxDicEmofObject elements;
  package.getNestedDeclarations(elements);
  for (NyxDicEmofObject* element : elements) {
    // An element that has no attributes gives an empty handle here and is passed over.
    if (const WEMIDicWithAttributes_var owner = static_cast<QAVBaseUnknown*>(element)) questionAttributes(*owner);
  }
}

/// One file at a time, so that a signal that comes as often as a copy of the whole takes cannot stop it for good.
void copyFileOver(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Only an interruption leads to another try, which overwrites whatever the last one left; any
  // other error ends the loop and is thrown.
  while (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && error == std::errc::interrupted) {
  }
  if (error) throw fs::filesystem_error("cannot copy", from, to, error);
}

bool goodPackageAnswers(NyxDictionary& dictionary) {
  WEMIDicClass_var derived;
  WEMIDicSimple_var size;
  QAVUnicodeString value;
  // Size is declared in the base class, so an answer of 42 shows that the package loads, that its
  // classes are linked and that defaults are read. The order counts: each call needs what the one
  // before it found.
  return dictionary.LoadPackageFromRunTimeView("Good7f3c91d2") == S_OK &&
         dictionary.GetClass("Derived7f3c91d2", derived, false) == S_OK && derived->GetSimple("Size", size) == S_OK &&
         size->GetDefaultValue(value, nullptr) == S_OK && value == "42";
}

}  // namespace

FuzzRound::FuzzRound() {
  fs::remove_all(installation() / "scratch");
  _dictionary = QAVMakeRef<NyxDictionary>(false);
}

void FuzzRound::restart(bool fromFactory) {
  questionPackages();
  // One dictionary at a time, as in a host.
  _dictionary = nullptr;
  _dictionary = QAVMakeRef<NyxDictionary>(fromFactory);
  if (fromFactory) _dictionary->disableAdmin();
}

FuzzRound::~FuzzRound() {
  // The dictionary is still there while this body runs and is destroyed after it.
  questionPackages();
  if (!goodPackageAnswers(*_dictionary)) std::abort();
}

void FuzzRound::questionPackages() const {
  for (NyxDicPackage* package : _dictionary->getPackages()) question(*package);
}

QAVUnicodeString FuzzRound::path(std::string_view file) { return (installation() / file).c_str(); }

void FuzzRound::write(std::string_view file, std::string_view text) {
  std::ofstream(installation() / file, std::ios::binary) << text;
}

std::string FuzzRound::read(std::string_view file) {
  std::ostringstream text;
  // A file that cannot be opened reads as an empty text.
  text << std::ifstream(installation() / file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

void FuzzRound::restore(std::string_view file) {
  const fs::path original = fs::path(QAV_SOURCE_DIR "/examples/installation") / file;
  if (!fs::exists(original)) {
    fs::remove(installation() / file);
  } else {
    copyOver(original, installation() / file);
  }
}

void copyOver(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) return copyFileOver(from, to);
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path copy = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      fs::create_directories(copy);
    } else {
      copyFileOver(entry.path(), copy);
    }
  }
}

void addSeeds(int argc, char** argv, const std::vector<std::string>& seeds) {
  for (int argument = 1; argument < argc; ++argument) {
    const fs::path directory = argv[argument];
    // Options and plain files are skipped, so only directories get seeds. The numbered names are
    // the same on each start, so earlier seeds are overwritten and do not pile up.
    if (argv[argument][0] == '-' || !fs::is_directory(directory)) continue;
    for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
      std::ofstream(directory / ("made-" + std::to_string(seed)), std::ios::binary) << seeds[seed];
    }
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzRound round;
  fuzz(round, {reinterpret_cast<const char*>(bytes), size});
  return 0;
}
