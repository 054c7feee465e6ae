/*
 * Replaces one file of an administration cache with the input and loads the cache again. The cache
 * is built once, by streaming the example administration into a dictionary; each round restores it
 * first and then overwrites its first file.
 */
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/fuzz/CacheSnapshot.h"

namespace {

/// The administration cache that the library writes while it reads the example's administration from a server.
const CacheSnapshot& exampleCache() {
  static const CacheSnapshot snapshot([](FuzzRound& round) {
    std::string administration = FuzzRound::read("Workshop.adm");
    // The id goes just inside the opening tag of the root, and fuzz() asks for the cache by the
    // same 1.
    administration.insert(administration.find('>', administration.find("<AdminObjects")) + 1, "<CacheId>1</CacheId>");
    QAVIXMLSAX2Factory_var factory;
    QAVISAXInputSource_var source;
    QAVISAXXMLReader_var reader;
    CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
    factory->CreateInputSourceFromString(QAVUnicodeString(administration), "server", source);
    round.dictionary().SetServerIdForCache("Fuzzer");
    round.dictionary().GetAdminStreamParser(reader);
    reader->Parse(source);
  });
  return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  addSeeds(*argc, *argv, exampleCache().texts(".admin_cache"));
  return 0;
}

void fuzz(FuzzRound& round, std::string_view input) {
  exampleCache().restore();
  round.write(exampleCache().files(".admin_cache").front(), input);
  // The same server id as when the cache was written.
  round.dictionary().SetServerIdForCache("Fuzzer");
  round.dictionary().LoadAdminStreamFromCache("1");
  round.dictionary().SaveAdminAsXMLFile(round.path("saved.adm"));
}
