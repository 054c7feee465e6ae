#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicProvider.h"

class WEMIDicStream;

/// The stream provider: it asks a caller's stream for the metadata, then for the environments.
class NyxDicZ9Provider final : public NyxDicProvider {
 public:
  /// Takes no reference: the stream must outlive `load`.
  explicit NyxDicZ9Provider(WEMIDicStream& stream) : _stream(stream) {}

  HRESULT load(NyxDictionary& dictionary) override;

 private:
  HRESULT loadMetadataStream(NyxDictionary& dictionary);
  HRESULT loadEnvironmentStream(NyxDictionary& dictionary);

  WEMIDicStream& _stream;
};
