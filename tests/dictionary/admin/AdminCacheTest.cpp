/*
 * Tests the cache file that is written while an administration stream is parsed, and what a later
 * process can load from it. Each test passes work to site.run, which gives it a process of its
 * own, and then looks at the cache directory from outside. Within one process the fixture keeps
 * its reader, so several streams in a row also test that a failed one leaves nothing behind. The
 * server id S, set before the reader is fetched, begins the cache's name.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/host/QAVHost.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/dictionary/admin/AdminSite.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AdminCache : public testing::Test {
 protected:
  AdminCache() {
    // Writing a file creates the directory. cacheFiles leaves this one out again.
    site.write("streams/.keep", "");
    site.set("NYXDIC_StreamCacheDirectory", site.path("streams"));
  }

  /// The names of the files in the cache directory.
  Texts cacheFiles() const {
    Texts names;
    for (const std::string& file : site.files("streams")) {
      if (!file.ends_with(".keep")) names.push_back(file.substr(file.rfind('/') + 1));
    }
    return names;
  }
  // Reads the last file listed, so it is of use when the directory holds a single cache.
  std::string cacheText() const { return site.read(site.files("streams").back()); }

  /// As a host does with what its server sends. The reader is kept.
  HRESULT receiveStream(const std::string& content) { return receive(adminDocument(content)); }
  HRESULT receive(const std::string& document) {
    QAVIXMLSAX2Factory_var factory;
    QAVISAXInputSource_var source;
    CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
    factory->CreateInputSourceFromString(document.c_str(), "stream", source);
    // The server id is set before the parser is asked for. Later calls in the same process reuse
    // the reader.
    if (!reader) {
      theManager()->SetServerIdForCache("S");
      theManager()->GetAdminStreamParser(reader);
    }
    return reader->Parse(source);
  }

  AdminSite site;
  QAVISAXXMLReader_var reader;
};

// The id is trimmed and decoded: the text around a&amp;b goes, and the file is named for a&b.
// CacheId, SERVER, loose text and the attributes AliasName, Visible and Editor are dropped. Tab
// and line breaks in Name must stay character references, because an XML parser turns raw ones in
// an attribute into spaces.
TEST_F(AdminCache, IsACleanedCopyOfTheDocument) {
  site.run([&] {
    EXPECT_EQ(receiveStream(R"(<CacheId>
      a&amp;b </CacheId><SERVER Name="s">text</SERVER>
      <PROJECT Name="R&amp;D &lt;&quot;&#9;&#10;&#13;" Oid="P">text<DATARDB Oid="R" AliasName="a" BusinessDomain="B"/></PROJECT>
      <DOMAIN Visible="Y" RootBusinessDomain="B"><BUSINESSDOMAIN Oid="B" Editor="e"/></DOMAIN>)"),
              S_OK);
  });
  EXPECT_THAT(cacheFiles(), ElementsAre("S_a&b.admin_cache"));
  EXPECT_EQ(cacheText(), R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- cache is built while parsing the stream -->
<AdminObjects xmlns="WEMAdmin">
<PROJECT Name="R&amp;D &lt;&quot;&#9;&#10;&#13;" Oid="P">
<DATARDB Oid="R" BusinessDomain="B"/>
</PROJECT>
<DOMAIN RootBusinessDomain="B">
<BUSINESSDOMAIN Oid="B"/>
</DOMAIN>
</AdminObjects>
<!-- cache was built while parsing the stream -->
)");
}

TEST_F(AdminCache, ReplacesOlderOnesAndGivesTheNextProcessTheSameAnswers) {
  // With this set, text between tags is expected in the cache, here the word end. The test above
  // does not set it and expects the text of PROJECT to be gone.
  site.set("NYXDIC_XMLParser_Forget_Characters_Optimize");
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>"), S_OK); });
  site.run([&] {
    EXPECT_EQ(
        receiveStream("<CacheId>2</CacheId><LOCALSITE> a&lt;b]]<LOCALSITE/>end</LOCALSITE>" + kSiteAdministration),
        S_OK);
  });
  EXPECT_THAT(cacheFiles(), ElementsAre("S_2.admin_cache"));
  EXPECT_THAT(cacheText(), HasSubstr("<LOCALSITE/>end</LOCALSITE>"));

  const Outcome outcome = site.run([] {
    theManager()->SetServerIdForCache("S");
    // Id 1 was replaced by id 2, so it must be refused. That refusal must not hinder the load of 2
    // that follows.
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("1"), E_FAIL);
    ASSERT_EQ(theManager()->LoadAdminStreamFromCache("2"), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
    EXPECT_THAT(modelerNames(), ElementsAre("Products", "Notes"));
    // An administration is already loaded by now, so a second load is an error even for the right
    // id.
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("2"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Illegal call, because Admin '' is already loaded !"));
}

TEST_F(AdminCache, ADocumentThatCannotBeCachedLeavesTheDirectoryAsItWas) {
  // The name Old marks this cache: a later stream that wrongly rewrote id 1 would change the text
  // compared below.
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId><ENVIRONMENT Name='Old'/>"), S_OK); });
  const std::string before = cacheText();
  // The first four documents are read but give no usable id: none, a blank one, one with path
  // separators, and two at once. The last two fail to parse, one for an unknown element and one
  // for a tag left open.
  const std::pair<const char*, HRESULT> cases[] = {
      {"", S_OK},
      {"<CacheId> </CacheId>", S_OK},
      {"<CacheId>/../2</CacheId>", S_OK},
      {"<CacheId>1</CacheId><CacheId>2</CacheId>", S_OK},
      {"<CacheId>1</CacheId><Unknown/>", E_FAIL},
      {"<CacheId>1</CacheId><PROJECT>", E_FAIL},
  };
  // All cases share one process and one reader, so each also shows that the case before it did no
  // lasting harm.
  site.run([&] {
    for (const auto& [content, expected] : cases) {
      SCOPED_TRACE(content);
      EXPECT_EQ(receiveStream(content), expected);
      EXPECT_THAT(cacheFiles(), ElementsAre("S_1.admin_cache"));
      EXPECT_EQ(cacheText(), before);
    }
  });
}

TEST_F(AdminCache, ADocumentWhoseReferencesLeadNowhereKeepsTheOlderCacheForTheNextProcess) {
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK); });
  const std::string before = cacheText();
  // The document is well formed and has an id, but BP is not the Oid of a DataRdb. The error lies
  // in a reference, not in the syntax.
  const std::string dangling = kSiteAdministration + R"(
    <ENVIRONMENT.DOMAIN Oid="X" Name="x" Domain="DP"><ENVIRONMENT.DOMAIN.AUTHORING DataDomain="BP"/></ENVIRONMENT.DOMAIN>)";
  // Id 1 would overwrite the older cache and id 2 would replace it; neither may happen.
  for (const std::string cacheId : {"1", "2"}) {
    const Outcome outcome =
        site.run([&] { EXPECT_EQ(receiveStream("<CacheId>" + cacheId + "</CacheId>" + dangling), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr("No DataRdb was found for Oid=BP."));
    EXPECT_THAT(cacheFiles(), ElementsAre("S_1.admin_cache"));
    EXPECT_EQ(cacheText(), before);
  }
  site.run([] {
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(theManager()->LoadAdminStreamFromCache("1"), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
  });
}

TEST_F(AdminCache, OfAStreamThatFailsIsNotTakenNorAreItsObjectsAndTheCorrectedOneIsCachedUnderItsOwnId) {
  const std::string begun = "<AdminObjects xmlns='WEMAdmin'><CacheId>1</CacheId>";
  // The stream breaks off right after the id, then in the middle of the administration, and last
  // is complete but refers to a domain that does not exist.
  const std::string faulty[] = {
      begun,
      begun + kSiteAdministration.substr(0, kSiteAdministration.find("<DOMAIN")),
      adminDocument("<CacheId>1</CacheId>" + kSiteAdministration + "<ENVIRONMENT.DOMAIN Oid='X' Domain='Later'/>"),
  };
  site.run([&] {
    for (const std::string& document : faulty) {
      EXPECT_EQ(receive(document), E_FAIL) << document;
      EXPECT_FALSE(theManager()->IsAdminLoaded()) << document;
      EXPECT_FALSE(environmentNamed("Design")) << document;
    }
    // The same reader now takes a good stream. Each name is expected once, so nothing of the three
    // failed attempts was kept, and the cache bears id 2, not the 1 they carried.
    EXPECT_EQ(receiveStream("<CacheId>2</CacheId>" + kSiteAdministration), S_OK);
    EXPECT_THAT(environmentNames(), ElementsAre("Design"));
    EXPECT_THAT(modelerNames(), ElementsAre("Products", "Notes"));
  });
  EXPECT_THAT(cacheFiles(), ElementsAre("S_2.admin_cache"));
  site.run([] {
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(theManager()->LoadAdminStreamFromCache("2"), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
  });
}

TEST_F(AdminCache, ThatIsDamagedIsGivenUpAndTheServersStreamBuildsItAgain) {
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK); });
  const std::string cache = site.files("streams").back();
  const std::string whole = site.read(cache);
  // Cutting the file before its first DOMAIN leaves XML whose root is never closed.
  site.write(cache, whole.substr(0, whole.find("<DOMAIN")));
  const Outcome outcome = site.run([&] {
    theManager()->SetServerIdForCache("S");
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("1"), E_FAIL);
    EXPECT_FALSE(theManager()->IsAdminLoaded());
    // The damaged file is deleted during the failed load, which clears the way for the stream
    // below to write it anew.
    EXPECT_THAT(cacheFiles(), IsEmpty());
    EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
    // The administration came from the stream, not from the cache: its packages come from the installation.
    EXPECT_EQ(theManager()->LoadAdminFromDir("", ".", true, true), S_OK);
    EXPECT_THAT(loadedPackages(), testing::IsSupersetOf({"Products", "Shop", "Notes"}));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("' could not be read: it is given up, for the next start to build it again"));
  // The rebuilt cache equals the first one byte for byte.
  EXPECT_EQ(site.read(cache), whole);
  site.run([] {
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(theManager()->LoadAdminStreamFromCache("1"), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
  });
}

TEST_F(AdminCache, ThatIsDamagedAndThatThisUserCannotDeleteSaysSo) {
  if (const std::string why = Installation::whyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK); });
  const std::string cache = site.files("streams").back();
  const std::string whole = site.read(cache);
  site.write(cache, whole.substr(0, whole.find("<DOMAIN")));
  const std::string directory = site.path(cache.substr(0, cache.rfind('/')));
  // With the sticky bit, everyone may create files here, but an ordinary user may delete only
  // their own. The other user can thus read the cache and not remove it.
  chmod(directory.c_str(), 01777);
  const Outcome outcome = site.run([&] {
    // The change of user comes before the load, since the attempt to delete happens during it.
    ASSERT_TRUE(site.becomeNobody());
    theManager()->SetServerIdForCache("S");
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("1"), E_FAIL);
    EXPECT_FALSE(theManager()->IsAdminLoaded());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not delete the damaged admin cache '" + site.path(cache) + "'"));
}

TEST_F(AdminCache, AFailedWriteKeepsTheOlderCacheAndTheObjects) {
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>"), S_OK); });
  const Outcome outcome = site.run([&] {
    const rlimit size{20'000, RLIM_INFINITY};
    // Going over the file size limit raises SIGXFSZ, which would end the process. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &size);
    // A name of 30,000 characters cannot fit under the limit of 20,000 bytes. The parse still
    // returns S_OK, as the cache is only a by-product.
    EXPECT_EQ(receiveStream("<CacheId>2</CacheId><PROJECT Name='" + std::string(30'000, 'x') + "'/>"), S_OK);
    EXPECT_TRUE(theManager()->IsAdminLoaded());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Failed to write into file '"));
  EXPECT_THAT(cacheFiles(), ElementsAre("S_1.admin_cache"));
}

TEST_F(AdminCache, OfAWriterThatIsKilledIsNeverReadAndWhatItLeftGoesWithTheNextWriter) {
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK); });
  Installation::Process killed = site.start([&] {
    // The signal is not ignored here, so the process dies once the file would pass 200 bytes, with
    // no chance to tidy up.
    const rlimit size{200, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &size);
    receiveStream("<CacheId>2</CacheId>" + kSiteAdministration);
  });
  // A death by signal is reported as 128 plus the signal's number.
  EXPECT_EQ(killed.wait().exitCode, 128 + SIGXFSZ);
  EXPECT_EQ(cacheFiles().size(), 3u) << "the cache, the lock and what was begun";

  site.run([] {
    theManager()->SetServerIdForCache("S");
    // What was begun under id 2 does not count as a cache.
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("2"), E_FAIL);
    EXPECT_FALSE(theManager()->IsAdminLoaded());
  });
  // The dead writer's lock does not stop this one, which clears away the lock, the unfinished file
  // and the cache of id 1.
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>3</CacheId>"), S_OK); });
  EXPECT_THAT(cacheFiles(), ElementsAre("S_3.admin_cache"));
}

TEST_F(AdminCache, AFileIsCachedTooAndItsPackagesFollowFromTheMetadataCache) {
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  site.write("InitStarterPackageNames.txt", "RIDIZOZ\n");
  for (const std::string name : {"ExchangeScope", "ExportScope", "OpenScope"}) {
    site.write("metadata/methods/" + name + ".meth", "<MethodPackage Name='" + name + "'/>");
  }
  site.write("Site.adm", adminDocument("<CacheId>7</CacheId>" + kSiteAdministration));
  // The first process reads from the files and builds both caches: the administration under id 7,
  // by loading Site.adm, and the metadata under id 1.
  site.run([] {
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(loadAdminFile(), S_OK);
    ASSERT_EQ(theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1"), S_OK);
    ASSERT_EQ(theDictionary().buildStreamCache(WEMDicCACHETYPE_METADATA), S_OK);
  });
  // Without their sources, the administration and these two packages can come only from the
  // caches.
  for (const char* file : {"Site.adm", "metadata/Products.metadata", "metadata/Shop.metadata"}) site.remove(file);

  const Outcome outcome = site.run([] {
    QAVHost::current().applicationName = "Editor";
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(theManager()->LoadMetadataStreamFromCache("1"), S_OK);
    ASSERT_EQ(theManager()->LoadAdminStreamFromCache("7"), S_OK);
    // Loading the two caches does not yet load Shop; the loadAdminFile call below brings the
    // packages in.
    EXPECT_FALSE(packageNamed("Shop"));
    EXPECT_EQ(loadAdminFile(""), S_OK);
    EXPECT_TRUE(classNamed("Screw"));
    EXPECT_THAT(usableOfModeler("Design", "Products"), ElementsAre("Products", "Shop"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(AdminCache, TheLockOfAnotherProcessIsLeftAloneAndTheDocumentIsReadAllTheSame) {
  constexpr char lock[] = "S_AdminStreamCache.in_progress";
  const Outcome outcome = site.run([&] {
    // Any waiting for the lock returns at once, so the test takes no real time.
    QAVHost::current().sleep = [](unsigned) {};
    // The lock names the parent, which is the test itself and still running, and the present time.
    // It therefore looks like the lock of a writer at work.
    std::ofstream(theDictionary().getCacheDirectory().str() + "/" + lock) << getppid() << ";" << std::time(nullptr);
    EXPECT_EQ(receiveStream("<CacheId>1</CacheId>" + kSiteAdministration), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Admin cache construction is already in progress"));
  EXPECT_THAT(outcome.errors, HasSubstr("openStreamCache() failed. Cache construction is cancelled."));
  // No cache was written, and the lock, being another's, is still there.
  EXPECT_THAT(cacheFiles(), ElementsAre(lock));
}

TEST_F(AdminCache, AFailedRenameKeepsTheOlderCache) {
  site.run([&] { EXPECT_EQ(receiveStream("<CacheId>1</CacheId>"), S_OK); });
  const Outcome outcome = site.run([&] {
    // A file cannot be renamed onto a directory, so one with the target's name makes the last step
    // fail after the writing has succeeded.
    ASSERT_EQ(mkdir((theDictionary().getCacheDirectory() + "/S_2.admin_cache").ConvertToChar(), S_IRWXU), 0);
    EXPECT_EQ(receiveStream("<CacheId>2</CacheId>"), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Failed to rename cache file '"));
  // The directory made above does not appear here, because site.files lists files.
  EXPECT_THAT(cacheFiles(), ElementsAre("S_1.admin_cache"));
}

}  // namespace
