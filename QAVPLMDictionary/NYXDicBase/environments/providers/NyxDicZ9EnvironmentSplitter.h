#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDictionaryLoader.h"

/// Cuts a document whose root `environments` holds many environments into descriptions of one each, for the loader. An
/// environment may leave a list out, but a list that is there must not be empty.
class NyxDicZ9EnvironmentSplitter final : public NyxDicNonCopyable {
 public:
  explicit NyxDicZ9EnvironmentSplitter(NyxDictionaryLoader& loader) : _loader(loader) {}

  /// The environments that were forwarded before a failure stay.
  HRESULT parse(mqxml::NyxDicXML& xml);
  /// Hands the environment that was read last to the loader, unless it has no name.
  HRESULT forward();

 private:
  HRESULT beginEnvironment(mqxml::NyxDicSubXML& xml);

  NyxDictionaryLoader& _loader;
  QAVUnicodeString _name;
  QAVUnicodeString _authoring;
  QAVUnicodeString _usable;
};
