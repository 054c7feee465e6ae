#pragma once

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"

class NyxDicCacheIdentity;
class NyxDicPackage;
class NyxDictionary;

/// A package that the process holds beside the server's without having asked for it: one that a starter stream carried
/// over from another process's memory, or a resource package of the installation, which comes with the first load
/// into an empty dictionary. It is not the server's, and a server's cache is written without it.
bool isLeftOutOfServerCache(const NyxDictionary& dictionary, const NyxDicPackage& package);

/// Writes the loaded model into the cache directory: the index, a file for each package, the complete stream and the
/// starter stream.
class NyxDicCacheWriter {
 public:
  NyxDicCacheWriter(NyxDictionary& dictionary, NyxDicCacheIdentity& identity)
      : _dictionary(dictionary), _identity(identity) {}

  /// Writes all of it under the construction lock, then deletes the server's older caches. When the index or a package
  /// cannot be written no cache is left; a cache without its complete stream counts as built. Only the metadata kind
  /// can be built, and only in the per-package layout. The packages that `isLeftOutOfServerCache` names are not
  /// written.
  HRESULT buildStreamCache(WEMDicCACHETYPE kind);

  /// Makes the per-package directory or, in the other layout, opens the one stream. Loads the index if none is loaded.
  HRESULT openStreamCache();
  HRESULT openCompleteStreamCache();
  NyxDicCacheFile& currentFile() { return _currentFile; }
  NyxDicCacheFile& completeStream() { return _completeStream; }

 private:
  HRESULT buildMetadataCache();
  HRESULT saveIndex();
  HRESULT writeAllPackages();
  HRESULT writeModelPackages();
  HRESULT writeBehaviourPackages();
  HRESULT writePackageFile(const QAVUnicodeString& fileName, const QAVUnicodeString& text);
  HRESULT makePackageDirectory();

  NyxDictionary& _dictionary;
  NyxDicCacheIdentity& _identity;
  NyxDicCacheFile _currentFile;
  NyxDicCacheFile _completeStream;
};
