#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicProvider.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFilePath.h"

class NyxDictionaryLoader;

/// The file provider. Along `QAVDictionaryPath` it reads the index, the packages of `NYXDIC_LOAD_PACKAGES`, every
/// ".environment" file, and the three package lists, all of which must exist.
///
/// With incremental loading and an index it also loads the starter packages, and leaves those of the environments for
/// when they are asked for.
class NyxDicTstProvider final : public NyxDicProvider {
 public:
  HRESULT load(NyxDictionary& dictionary) override;

 private:
  HRESULT loadIncrementally(NyxDictionary& dictionary, const QAVUnicodeString& indexPath) const;
  HRESULT loadWhole(NyxDictionary& dictionary, const QAVUnicodeString& indexPath) const;
  HRESULT readEnvironments(NyxDictionaryLoader& loader, bool firstOfEachName) const;
  HRESULT readPackageLists(NyxDictionaryLoader& loader) const;

  const NyxDicFilePath _searchPath{EnvironmentVariable("QAVDictionaryPath")};
};
