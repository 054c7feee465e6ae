#include "QAVPLMDictionary/NYXDicBase/cache/DictionaryStreams.h"

#include <algorithm>
#include <set>
#include <span>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVPath.h"

namespace {

using StreamPackageNames = std::vector<QAVUnicodeString>;

enum class Prerequisites { Direct, DirectAndDeclared };

/// The names and all that those packages need, sorted. A package that is not loaded is listed, and not followed.
StreamPackageNames withPrerequisites(const NyxDictionary& dictionary, StreamPackageNames toVisit, Prerequisites which) {
  std::set<QAVUnicodeString> found;
  for (std::size_t next = 0; next < toVisit.size(); ++next) {
    const NyxDicPackage* package = dictionary.findPackage(toVisit[next]);
    if (!found.insert(toVisit[next]).second || !package) continue;
    QAVListValQAVUnicodeString needed;
    package->GetDirectPrereqPackageNames(needed);
    toVisit.insert(toVisit.end(), needed.begin(), needed.end());
    if (which == Prerequisites::Direct) continue;
    needed.RemoveAll();
    package->GetDeclaredPrereqPackageNames(needed);
    toVisit.insert(toVisit.end(), needed.begin(), needed.end());
  }
  return {found.begin(), found.end()};
}

StreamPackageNames loadedPackageNames(const NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names;
  dictionary.GetLoadedPackageNames(names);
  return std::move(names.items());
}

/// A package that the process loaded from elsewhere than the server, under the name of a package file of the server's
/// cache. Carried in a starter stream, it would stand for the server's package in every process that starts from it.
const NyxDicPackage* shadowOfAServerPackage(NyxDictionary& dictionary) {
  for (const NyxDicPackage* package : dictionary.getPackages()) {
    if (!package->isFromServer() && dictionary.packageFinder().cacheHolds(package->getName().asQUS())) return package;
  }
  return nullptr;
}

StreamPackageNames starterPackagesOf(const NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names = parseNameList(dictionary.getStarterPackagesNames());
  names.InsertAt(1, QAVUnicodeString(SiteData::kRelationEnumsPackage));
  std::erase_if(names.items(), [&](const QAVUnicodeString& name) {
    if (dictionary.isPackageLoaded(name)) return false;
    NYX_TRACE(0, "--- WARNING --- Package '" << name << "' is not loaded, and therefore cannot be processed");
    return true;
  });
  return withPrerequisites(dictionary, std::move(names.items()), Prerequisites::DirectAndDeclared);
}

/// One stream file: packages of the model, then the behaviour packages that they need.
class StreamDraft {
 public:
  explicit StreamDraft(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// A stream that cannot be written leaves no file at that path or, when it `keepsEarlier`, the one that was there.
  HRESULT open(const QAVUnicodeString& path, std::string_view commentLine, bool keepsEarlier = false) {
    _path = keepsEarlier ? path : QAVUnicodeString();
    if (FAILED(keepsEarlier ? _file.openDraft(NyxDicCacheFile::draftPathOf(path)) : _file.open(path)))
      return refuse(path);
    for (const std::string_view line : {kXMLDeclarationLine, commentLine, kStreamStartLine}) _file.write(line);
    return S_OK;
  }

  static HRESULT refuse(const QAVUnicodeString& path) { return NYX_ERROR("Failed to open file '" << path << "'"); }

  /// Loads the package when loading is incremental, and passes over one that cannot be had.
  HRESULT addPackage(const QAVUnicodeString& name) {
    const NyxDicPackage* package = _dictionary.findPackage(name);
    if (!package) package = _dictionary.getPackage(name);
    if (!package) return S_FALSE;
    if (const HRESULT rc = write(*package); FAILED(rc)) return rc;

    QAVListValQAVUnicodeString procedurePackages;
    package->GetDirectPrereqProcedurePackageNames(procedurePackages);
    _procedurePackages.insert(procedurePackages.begin(), procedurePackages.end());
    return S_OK;
  }

  /// Ends the stream with the procedure packages that its packages need, and with those method files.
  HRESULT close(std::span<const std::string_view> methodFiles = {}) {
    StreamPackageNames fileNames;
    for (const QAVUnicodeString& name : _procedurePackages) fileNames.push_back(name + kProcedureFileEnding);
    for (const std::string_view fileName : methodFiles) fileNames.emplace_back(fileName);
    for (const QAVUnicodeString& fileName : fileNames) {
      if (const HRESULT rc = addBehaviourPackage(fileName); FAILED(rc)) return rc;
    }
    _file.write(kStreamEndLine);
    return _path.empty() ? _file.close() : _file.closeAs(_path);
  }

 private:
  template <class Package>
  HRESULT write(const Package& package) {
    _text.clear();
    const HRESULT rc = buildPackageText(package, _text);
    return FAILED(rc) ? rc : _file.write(_text);
  }

  HRESULT addBehaviourPackage(const QAVUnicodeString& fileName) {
    NyxDicEmofPackage* package = nullptr;
    NyxBehaveDictionary& behaviour = _dictionary.behaveDictionary();
    if (FAILED(behaviour.getPackage(fileName, package))) {
      NYX_ERROR("Package '" << fileName << "' was not found");
      return S_FALSE;
    }
    // The file may have been read only now, and a reference is written only once it is bound.
    return FAILED(behaviour.solvePendingReferences()) ? E_FAIL : write(*package);
  }

  NyxDictionary& _dictionary;
  NyxDicCacheFile _file;
  /// Set when the file at that path stays until the stream is whole.
  QAVUnicodeString _path;
  QAVUnicodeString _text;
  std::set<QAVUnicodeString> _procedurePackages;
};

HRESULT reportIfNotWritten(HRESULT result, std::string_view packageName) {
  if (FAILED(result)) NYX_ERROR("Package in memory streamification failed for " << packageName << "')!");
  return result;
}

}  // namespace

HRESULT buildPackageText(const NyxDicPackage& package, QAVUnicodeString& text) {
  return reportIfNotWritten(package.buildCacheBuffer(text), package.name().view());
}

HRESULT buildPackageText(const NyxDicEmofPackage& package, QAVUnicodeString& text) {
  return reportIfNotWritten(package.buildCacheBuffer(text), package.getFileName());
}

HRESULT writeStarterStream(NyxDictionary& dictionary, bool fromCurrentMemoryContent) {
  if (const NyxDicPackage* shadow = fromCurrentMemoryContent ? shadowOfAServerPackage(dictionary) : nullptr) {
    NYX_TRACE(1, "--- INFO --- Package '" << shadow->getName() << "' was not read from the server's cache, which has "
                                          << "one of that name: the starter stream is left as it is");
    return S_FALSE;
  }
  StreamDraft stream(dictionary);
  // The stream that a build left serves the next start until a whole one replaces it at idle time. A build writes all
  // its files anew, and leaves no stream of an earlier one beside them.
  if (FAILED(stream.open(dictionary.getMetadataStarterFilePath(), "<!-- starter stream is built from memory -->\n",
                         /*keepsEarlier=*/fromCurrentMemoryContent)))
    return E_FAIL;

  const bool takesAll = fromCurrentMemoryContent || dictionary.startupLists().startsWithEntireCache();
  StreamPackageNames names = takesAll ? loadedPackageNames(dictionary) : starterPackagesOf(dictionary);
  std::sort(names.begin(), names.end());
  for (std::size_t next = 0; next < names.size(); ++next) {
    const int loadedBefore = dictionary.packages().Size();
    if (const HRESULT rc = stream.addPackage(names[next]); FAILED(rc)) return rc;

    // Writing a package can load those that it refers to.
    const int newcomers = dictionary.packages().Size() - loadedBefore;
    if (!fromCurrentMemoryContent || newcomers <= 0) continue;
    const StreamPackageNames loaded = loadedPackageNames(dictionary);
    names.insert(names.end(), loaded.rbegin(), loaded.rbegin() + newcomers);
  }
  return stream.close(SiteData::kStarterMethodFiles);
}

HRESULT writeStreamOfPackage(NyxDictionary& dictionary, const QAVUnicodeString& name,
                             const QAVUnicodeString& directory) {
  if (name.empty()) return NYX_ERROR(_INVALID_INPUT << " 'iPackageName' is NULL");
  if (!dictionary.isPackageLoaded(name)) return NYX_ERROR("Package '" << name << "' is not loaded");
  const QAVUnicodeString path = QAVMakePath(directory.empty() ? dictionary.getMetadataStreamCachePath() : directory,
                                            name + NyxDicCacheSuffix::kStarterStream);
  if (!isSafeFileNamePart(name)) return StreamDraft::refuse(path);

  // A file that the caller keeps, as an export: one that cannot be written whole leaves the earlier one as it was.
  StreamDraft stream(dictionary);
  if (FAILED(stream.open(path, "<!-- stream is built from memory -->\n", /*keepsEarlier=*/true))) return E_FAIL;
  for (const QAVUnicodeString& package : withPrerequisites(dictionary, {name}, Prerequisites::Direct)) {
    if (const HRESULT rc = stream.addPackage(package); FAILED(rc)) return rc;
  }
  return stream.close();
}
