#pragma once

#include <functional>

#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicFileParser.h"

class NyxDicXMLSAX2Handler;

/// The SAX reader of one load, with the schemas that it has been given. Every failure writes error lines.
class NyxDicPackageFileReader {
 public:
  /// Gives the path of a schema file, or an empty text.
  using SchemaFinder = std::function<QAVUnicodeString(const NyxDicFileName& schema)>;

  /// In build-time mode every file must have a known namespace whose schema can be found, and the packages that are to
  /// be checked are validated against it.
  NyxDicPackageFileReader(NyxDicXMLSAX2Handler& handler, bool buildTimeMode, SchemaFinder findSchema);

  /// Makes the reader. Call it once, before the first file.
  HRESULT open();
  HRESULT read(const NyxDicFileName& file, const QAVUnicodeString& path);

 private:
  HRESULT prepareValidation(const QAVUnicodeString& package, const QAVUnicodeString& path,
                            const QAVISAXInputSource_var& source);
  HRESULT preloadSchema(const QAVUnicodeString& urn, const QAVUnicodeString& package);
  int logLevelOf(const QAVUnicodeString& package) const;

  NyxDicXMLSAX2Handler& _handler;
  const bool _buildTimeMode;
  const SchemaFinder _findSchema;
  NyxDicFileParser _parser;
  NyxOrderedSet<QAVUnicodeString> _preloadedNamespaces;
};
