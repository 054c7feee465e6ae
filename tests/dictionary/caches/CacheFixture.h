#pragma once

// Server streams written in a test, and an installation whose processes share a cache directory.

#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/host/QAVHost.h"
#include "platform/knowledge/QAVKnowledge.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// An installation that caches package by package and loads on demand. "Base" is its starter package.
class CachingSite : public Site {
 public:
  CachingSite() {
    write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
    write("InitStarterPackageNames.txt", "Base\n");
    set("NYXDIC_StreamCacheDirectory", path());
  }

  /// The paths of the cached files, relative to the cache directory.
  Texts cachedFiles() const {
    Texts names = files(cached(""));
    for (std::string& name : names) name.erase(0, cached("").size());
    return names;
  }

  static std::string cached(const std::string& name) { return "QAVPLMDictionary_Cache/" + name; }
};

inline std::string streamText(const std::string& content) {
  return "<QAVPLMDictionaryStream>" + content + "</QAVPLMDictionaryStream>";
}

/// What a server sends: its cache id, the packages, and the method packages that every starter stream carries.
inline std::string serverStream(const std::string& cacheId, const std::string& packages) {
  return streamText("<CacheId>" + cacheId + "</CacheId>" + packages + R"(
      <MethodPackage Name="ExchangeScope"/><MethodPackage Name="ExportScope"/><MethodPackage Name="OpenScope"/>)");
}

/// "Shop" needs "Base"; nothing needs "Z".
inline std::string shopPackages() {
  return packageText("Shop", R"(<Class Name="Screw" SuperName="Part"/><Extension Name="Stocked" ScopeNames="Part"/>)",
                     R"(UseNames="Base")") +
         packageText("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)",
                     R"(ModelerType="Top")") +
         packageText("Z", R"(<Class Name="Note"/>)");
}

// For use inside a scenario.

/// Before the dictionary is first used.
inline void becomeInteractive() {
  QAVHost::current().applicationName = "Editor";
  QAVHost::current().messageBox = [](auto&&...) {};
}

/// Parses a text from the server with the reader that the manager hands out for it.
template <class GetParser>
HRESULT parseWith(GetParser getParser, const std::string& text) {
  QAVIXMLSAX2Factory_var factory;
  QAVISAXInputSource_var source;
  QAVISAXXMLReader_var reader;
  CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
  factory->CreateInputSourceFromString(QAVUnicodeString(text), "server", source);
  const HRESULT rc = (theManager().get()->*getParser)(reader);
  return FAILED(rc) ? rc : reader->Parse(source);
}

inline HRESULT parseStream(const std::string& text) { return parseWith(&WEMIDicMgr::GetStreamParser, text); }

/// An administration document with that cache id and nothing else.
inline HRESULT parseAdminStream(const std::string& cacheId) {
  return parseWith(&WEMIDicMgr::GetAdminStreamParser,
                   "<AdminObjects xmlns='WEMAdmin'><CacheId>" + cacheId + "</CacheId></AdminObjects>");
}

inline HRESULT startFromServer(const std::string& cacheId, const std::string& packages = shopPackages()) {
  theManager()->SetServerIdForCache("S");
  return parseStream(serverStream(cacheId, packages));
}

inline HRESULT startFromCache(const char* cacheId) {
  theManager()->SetServerIdForCache("S");
  return theManager()->LoadMetadataStreamFromCache(cacheId);
}

/// Whether the knowledge library knows a type of that name.
inline bool isPublished(const char* name) {
  QAVIType_var type;
  return QAVGlobalFunctions::GetTypeDictionary()->FindType(name, type) == S_OK && type;
}

/// Asks for a class as a caller does, which may load its package.
inline bool canGetClass(const char* name) {
  WEMIDicClass_var found;
  return theManager()->GetClass(name, found, true) == S_OK && found;
}
