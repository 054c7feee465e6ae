#pragma once

#include <map>
#include <utility>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"

class NyxDicSearchPaths;

/// Where the load under way takes its package files from.
enum class NyxDicLoadSource {
  Automatic = 0,  ///< No load is under way: the next one chooses. No file is found.
  Cache = 1,
  RunTimeView = 2,
  UserDirectory = 3,
};

/// Finds package files on disk, and remembers what each place has and lacks.
class NyxDicPackageFinder {
 public:
  /// Sets the load source for one load, and puts the previous one back.
  class SourceScope {
   public:
    SourceScope(NyxDicPackageFinder& finder, NyxDicLoadSource source)
        : _finder(finder), _previous(std::exchange(finder._loadPackageFrom, source)) {}
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;
    ~SourceScope() { _finder._loadPackageFrom = _previous; }

   private:
    NyxDicPackageFinder& _finder;
    const NyxDicLoadSource _previous;
  };

  /// Keeps the misses of one load from being reported as errors, for a caller that tries another source next.
  class QuietMisses {
   public:
    explicit QuietMisses(NyxDicPackageFinder& finder)
        : _finder(finder), _previous(std::exchange(finder._quiet, true)) {}
    QuietMisses(const QuietMisses&) = delete;
    QuietMisses& operator=(const QuietMisses&) = delete;
    ~QuietMisses() { _finder._quiet = _previous; }

   private:
    NyxDicPackageFinder& _finder;
    const bool _previous;
  };

  explicit NyxDicPackageFinder(const NyxDicSearchPaths& paths) : _paths(paths) {}

  NyxDicLoadSource source() const { return _loadPackageFrom; }

  /// The directories of `NyxDicLoadSource::UserDirectory`. They stay set after the load.
  const QAVUnicodeString& userDirectory() const { return _loadPackageFromDirectory; }
  /// Begins a load from them. A caller names a directory because it has just written there, so what an earlier load
  /// found there is forgotten.
  void setUserDirectory(const QAVUnicodeString& directory);

  /// The directory of the package-by-package cache; empty while the cache has no identity.
  const QAVUnicodeString& cacheDirectory() const { return _cacheDirPath; }
  void setCacheDirectory(const QAVUnicodeString& directory) { _cacheDirPath = directory; }
  /// The cache is kept package by package, and its directory is known.
  bool hasPackageCache() const;
  /// Whether that cache has a file of the package: what a server's stream wrote there is the server's.
  bool cacheHolds(const QAVUnicodeString& packageName) const;

  // A file that is not found gives `E_FAIL` and an empty path, without an error line.

  /// Searches the given directories, then the cache when it is kept package by package, then the directories of that
  /// level. An empty extension means "metadata", and an empty level the dictionary's.
  HRESULT GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                              const QAVUnicodeString& level, const QAVUnicodeString& directories,
                              QAVUnicodeString& path) const;
  /// Searches the load source.
  HRESULT GetMetadataFilePath(const QAVUnicodeString& fileName, QAVUnicodeString& path) const;
  /// The directories that the two forms above search, separated by ";".
  QAVUnicodeString searchList(const QAVUnicodeString& level, const QAVUnicodeString& directories) const;
  QAVUnicodeString searchList() const;
  /// Whether a file that a load cannot find is left for the caller to report.
  bool missesAreQuiet() const { return _quiet; }
  HRESULT getMetadataFilePathFromCache(const QAVUnicodeString& fileName, QAVUnicodeString& path) const;
  HRESULT getMetadataFilePathFromRunTimeView(const QAVUnicodeString& fileName, QAVUnicodeString& path) const;
  /// Falls back on the cache when it is kept package by package, and otherwise on the run-time view.
  HRESULT getMetadataFilePathFromDirectory(const QAVUnicodeString& fileName, QAVUnicodeString& path) const;

  /// The sorted names of the package files, with their extension. `extensions` are words, of which only "metadata"
  /// finds anything; "*" and the empty text mean that one. `S_FALSE` when the last directory could not be opened.
  HRESULT GetAvailablePackageNames(const QAVUnicodeString& extensions, QAVListValQAVUnicodeString& names) const;

  // What is known of the current source. Only a user directory's is forgotten, at the start of each load from it: in
  // the other sources, a file that appears later is not seen.

  /// Whether `GetAvailablePackageNames` listed that file when it was first asked.
  bool isAvailable(const QAVUnicodeString& fileName);
  bool isKnownToBeMissing(const QAVUnicodeString& packageName) {
    return findings().couldNotFindPackageNames.contains(packageName);
  }
  void rememberMissing(const QAVUnicodeString& packageName) { findings().couldNotFindPackageNames.insert(packageName); }

 private:
  struct Findings {
    NyxOrderedSet<QAVUnicodeString> availablePackageNames;
    NyxOrderedSet<QAVUnicodeString> couldNotFindPackageNames;
  };

  Findings& findings();
  QAVUnicodeString directoriesOfLevel(const QAVUnicodeString& level) const;
  QAVUnicodeString userDirectorySearchList() const;

  const NyxDicSearchPaths& _paths;
  NyxDicLoadSource _loadPackageFrom = NyxDicLoadSource::Automatic;
  QAVUnicodeString _loadPackageFromDirectory;
  QAVUnicodeString _cacheDirPath;
  bool _quiet = false;
  /// By source, and by directory for the sources that can have several.
  std::map<std::pair<NyxDicLoadSource, QAVUnicodeString>, Findings> _findings;
};
