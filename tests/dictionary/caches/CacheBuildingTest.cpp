/*
 * Checks that a cache on disk is either whole or not used, whether an id is refused, a write
 * fails, a builder is killed, another user left the files or several processes start at once. The
 * scenarios run in processes apart from the test, so file size limits and signal settings end with
 * them, and one step hands its state to the next only through the files of the site. Many tests
 * therefore build in one run, look at the cached files, and start again in another. A failed build
 * must still leave the model loaded in memory.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"
#include "platform/host/QAVApplication.h"
#include "tests/dictionary/caches/CacheFixture.h"

namespace {

// Also fixes the names that the tests look for: "Base" and "P1" to "P7".
constexpr int kBulkyPackageCount = 8;

/// Independent packages of some 10 KB each, so that no reference would betray a missing one.
std::string bulkyPackages() {
  // The sizes fit the limits used below: one package file exceeds 8,000 or 9,000 bytes but stays
  // under 30,000, while the complete stream with all eight goes beyond 75,000.
  std::string packages;
  for (int package = 0; package < kBulkyPackageCount; ++package) {
    const std::string name = package == 0 ? "Base" : "P" + std::to_string(package);
    packages += packageText(name, "<Class Name=\"C" + name + "\"><Property Name=\"Note\" Value=\"" +
                                      std::string(10'000, 'x') + "\"/></Class>");
  }
  return packages;
}

/// Ten packages of small types, whose index is larger than any of their files.
std::string manySmallTypes() {
  // The numbers are unique over all packages: type 1 of package 9 is "TypeWithAFairlyLongName901".
  // Each file stays small, so a limit of 8,000 bytes is first met by the index.
  std::string packages;
  for (int package = 0; package < 10; ++package) {
    const std::string name = package == 0 ? "Base" : "P" + std::to_string(package);
    std::string types;
    for (int type = 0; type < 20; ++type)
      types += "<Class Name=\"TypeWithAFairlyLongName" + std::to_string(100 * package + type) + "\"/>";
    packages += packageText(name, types);
  }
  return packages;
}

/// A write beyond that size ends the process or, when the signal is ignored, fails.
void limitFileSize(rlim_t bytes) {
  const rlimit noCore{0, 0};
  // Only the soft limit is lowered. The hard one stays unlimited, so that a scenario can raise the
  // limit again later. The core limit above keeps a killed process from leaving a core file.
  const rlimit size{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_CORE, &noCore);
  setrlimit(RLIMIT_FSIZE, &size);
}

/// What a host does at its start. Whichever way it goes, the model must be whole.
void startAnyhow() {
  // Waits a fifth of the time asked for: 1,000 milliseconds become 200,000 microseconds.
  QAVHost::current().sleep = [](unsigned milliseconds) { usleep(milliseconds * 200); };
  if (FAILED(startFromCache("1"))) {
    EXPECT_EQ(startFromServer("1", bulkyPackages()), S_OK);
  }
  // Holds for both ways, so a partly built cache that was taken for whole would show here as a
  // missing package.
  EXPECT_EQ(loadedPackages().size(), std::size_t{kBulkyPackageCount});
}

TEST(CacheIdentity, IsSetOnceAndStaysInTheCacheDirectory) {
  CachingSite site;
  site.run([&] {
    NyxDictionary& dictionary = theDictionary();
    const auto setId = [&](const char* id) { return dictionary.setStreamCacheId(WEMDicCACHETYPE_METADATA, id); };
    const auto directory = [&] { return dictionary.getMetadataCacheDirectory().str(); };
    EXPECT_EQ(dictionary.SetServerIdForCache("S"), S_OK);
    // The id becomes part of file names, so one with a path in it is refused; the same goes for
    // the backslash and the empty id below.
    EXPECT_EQ(dictionary.SetServerIdForCache("../S"), E_FAIL);
    EXPECT_EQ(setId("a\\b"), E_FAIL);
    EXPECT_EQ(setId(""), E_FAIL);
    EXPECT_EQ(setId("1"), S_OK);
    // Once set, the id can be given again but not changed.
    EXPECT_EQ(setId("2"), E_FAIL);
    EXPECT_EQ(setId("1"), S_OK);

    // Another server is accepted with S_FALSE and makes room for a new cache id. Until that id is
    // set, the directory stays the one of the old pair, S_1.
    EXPECT_EQ(dictionary.SetServerIdForCache("T"), S_FALSE);
    EXPECT_EQ(directory(), site.path(site.cached("S_1.metadata_cache")));
    EXPECT_EQ(setId("2"), S_OK);
    EXPECT_EQ(directory(), site.path(site.cached("T_2.metadata_cache")));
  });
}

TEST(CacheIdentity, RefusesAnIdThatHoldsAnUnderscoreOnEveryRoadAlike) {
  CachingSite site;
  site.set("TST_NYXDIC_ServerId", "S");
  site.set("TST_NYXDIC_MetadataCacheId", "B_1");
  site.set("NYXDIC_MetadataStreamCacheName", "B_2");
  // The roads: the settings of a developer, a call, the two loads from a cache, a stream and an administration stream.
  const Outcome outcome = site.run([] {
    QAVHost::current().developmentStage = true;
    NyxDictionary& dictionary = theDictionary();
    EXPECT_EQ(dictionary.setStreamCacheId(WEMDicCACHETYPE_METADATA, "B_1"), E_FAIL);
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("B_1"), E_FAIL);
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("B_1"), E_FAIL);
    // The two streams differ: a metadata stream with a refused id loads nothing, while an
    // administration stream is still parsed and only goes without its cache.
    EXPECT_EQ(parseStream(serverStream("B_1", shopPackages())), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_EQ(parseAdminStream("B_1"), S_OK);
    EXPECT_EQ(dictionary.getMetadataStreamCacheName(), "");

    // Proper ids work right after the refusals, so a refused one leaves nothing behind that blocks
    // them.
    EXPECT_EQ(parseStream(serverStream("1", shopPackages())), S_OK);
    EXPECT_EQ(parseAdminStream("7"), S_OK);
  });
  const std::string why = "'CacheId' 'B_1' holds '_', which ends the server id in the names of the cache files\n";
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid input argument: metadata " + why));
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid input argument: admin " + why));
  std::size_t refusals = 0;
  // Moves on by the length of the text after each find, so every message is counted once.
  for (std::size_t at = 0; (at = outcome.errors.find(why, at)) != std::string::npos; at += why.size()) ++refusals;
  // One for each road: the developer's setting, the call, the two loads and the two streams. The
  // message about the stream cache name has another wording and is not among them.
  EXPECT_EQ(refusals, 6u);
  EXPECT_THAT(outcome.errors, HasSubstr("NYXDIC_MetadataStreamCacheName='B_2' holds '_'"));
  EXPECT_THAT(site.cachedFiles(), testing::IsSupersetOf({"S_1.index", "S_7.admin_cache"}));
  EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(HasSubstr("B_"))));
}

TEST(CacheIdentity, TakesNoNameFromTheEnvironmentThatLeadsOutOfTheCacheDirectory) {
  CachingSite site;
  site.write("named.index", "beside the cache directory");
  // Creates S_1.metadata_cache. With the prefix "S_" the name below becomes
  // "S_1.metadata_cache/../../named", which the system can follow only if that directory exists,
  // and which then leads to the file written above.
  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  // Through the directory of that cache.
  const std::string escape = "1.metadata_cache/../../named";
  site.set("NYXDIC_MetadataStreamCacheName", escape);
  site.set("NYXDIC_AdminStreamCacheName", escape);
  const Outcome outcome = site.run([] {
    EXPECT_EQ(startFromServer("2"), S_OK);
    EXPECT_EQ(parseAdminStream("7"), S_OK);
  });
  // Each variable is refused with a message of its own, and the caches are written under their
  // usual names instead.
  for (const char* variable : {"NYXDIC_MetadataStreamCacheName", "NYXDIC_AdminStreamCacheName"}) {
    EXPECT_THAT(outcome.errors, HasSubstr(std::string(variable) + "='" + escape + "' cannot be part of a file name"));
  }
  EXPECT_THAT(site.cachedFiles(), testing::IsSupersetOf({"S_2.index", "S_2.starter_stream", "S_7.admin_cache"}));

  // A builder that died leaves a lock, and the cache it guarded is deleted: only that one.
  site.write(site.cached("S_MetadataStreamCache.in_progress"), "1;1\n");
  // The result does not matter here, only what the cleanup deletes while the two variables are
  // still set.
  site.run([] { startFromCache("2"); });
  EXPECT_FALSE(site.exists(site.cached("S_2.index")));
  // Lists the whole site and keeps the names with "named", so a stray file anywhere in it would be
  // found.
  Texts outside = site.files("");
  std::erase_if(outside, [](const std::string& file) { return file.find("named") == std::string::npos; });
  EXPECT_THAT(outside, ElementsAre("named.index"));
  EXPECT_EQ(site.read("named.index"), "beside the cache directory");
}

TEST(CacheBuilding, ReplacesTheOlderCachesOfItsServerOnly) {
  CachingSite site;
  // Kept in sorted order, because the list is compared with the found files as a whole. It holds
  // caches of another server, an administration cache of the same server and a file that is no
  // cache.
  const Texts others = {"Other_0.index", "Other_0.metadata_cache/P.metadata", "S_0.admin_cache", "S_notes.txt"};
  for (const std::string& name : others) site.write(site.cached(name), "");
  site.write(site.cached("S_0.complete_stream.draft7"), "left by a builder that was killed");
  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  // The second build uses a fixed name instead of the id and skips the complete stream. It has to
  // remove the S_1 files of the first build as well as the S_0 draft.
  site.set("NYXDIC_MetadataStreamCacheName", "named");
  site.set("NYXDIC_ForgetBuildCacheCompleteStream");
  site.run([] { EXPECT_EQ(startFromServer("2"), S_OK); });

  Texts left = site.cachedFiles();
  std::erase_if(left, [](const std::string& name) { return name.starts_with("S_named."); });
  EXPECT_EQ(left, others);
  EXPECT_TRUE(site.exists(site.cached("S_named.starter_stream")));
  EXPECT_FALSE(site.exists(site.cached("S_named.complete_stream")));
}

TEST(CacheBuilding, WritesTheStreamOfOnePackageWithItsPrerequisites) {
  Site site;
  site.run([] {
    ASSERT_EQ(parseStream(streamText(shopPackages())), S_OK);
    EXPECT_EQ(theDictionary().buildMetadataStreamForPackage("Shop", "."), S_OK);
    EXPECT_EQ(theDictionary().buildMetadataStreamForPackage("Shop", "nowhere"), E_FAIL);
    EXPECT_EQ(theDictionary().buildMetadataStreamForPackage("Unknown", "."), E_FAIL);
  });
  // One that cannot be written whole leaves the earlier one as it was.
  const std::string earlier = site.read("Shop.starter_stream");
  site.run([] {
    ASSERT_EQ(parseStream(streamText(shopPackages())), S_OK);
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // process, so the failure can be handled and checked.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(100);
    EXPECT_EQ(theDictionary().buildMetadataStreamForPackage("Shop", "."), E_FAIL);
    limitFileSize(RLIM_INFINITY);
  });
  EXPECT_EQ(site.read("Shop.starter_stream"), earlier);
  // The failed attempt must also remove the draft it wrote to.
  EXPECT_THAT(site.files("."), Not(testing::Contains(HasSubstr(".draft"))));
  site.run([] {
    EXPECT_EQ(theDictionary().loadMetadataStreamFromFile("Shop.starter_stream", false), S_OK);
    // The stream of "Shop" alone brings "Base" along, which it needs, and puts it first.
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop"));
    EXPECT_EQ(theDictionary().getPackageNameFromIndex("Screw"), "Shop");
  });
}

TEST(CacheBuilding, ThatFailsLeavesNoCache) {
  CachingSite site;
  const Outcome escape =
      site.run([] { EXPECT_EQ(startFromServer("1", packageText("-") + packageText("../x")), E_FAIL); });
  EXPECT_THAT(escape.errors, HasSubstr("x.metadata') failed!"));
  EXPECT_THAT(site.cachedFiles(), IsEmpty());

  // A disk that is full by the time a package file, or the index, is written.
  struct Fault {
    const char* what;
    std::string packages;
    const char* someClass;
    const char* error;
  };
  // In the first case the small package "A" still fits and "Base" does not, so there is a written
  // file to clear away. In the second every package file fits and the index fails. The class named
  // in each case belongs to a package beyond the first failure or at the end of the list.
  const Fault faults[] = {
      {"package file", packageText("A") + bulkyPackages(), "CP1", "Failed to write into file '"},
      {"index", manySmallTypes(), "TypeWithAFairlyLongName901", "Failed to create and save index '"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const Outcome diskFull = site.run([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      limitFileSize(8'000);
      EXPECT_EQ(startFromServer("1", fault.packages), E_FAIL);
      // The start reports E_FAIL because of the cache, yet the types must be loaded.
      EXPECT_TRUE(classNamed(fault.someClass));
    });
    EXPECT_THAT(diskFull.errors, HasSubstr(fault.error));
    EXPECT_THAT(site.cachedFiles(), IsEmpty());
  }
}

TEST(CacheBuilding, DoesWithoutACompleteStreamThatCannotBeWritten) {
  CachingSite site;
  const Outcome outcome = site.run([] {
    std::signal(SIGXFSZ, SIG_IGN);
    // Enough for each package file of some 10 KB, too little for the complete stream that holds
    // all eight. The build succeeds without that stream, and the next start can use the cache.
    limitFileSize(30'000);
    EXPECT_EQ(startFromServer("1", bulkyPackages()), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("S_1.complete_stream'"));
  EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(HasSubstr("complete_stream"))));
  site.run([] { EXPECT_EQ(startFromCache("1"), S_OK); });
}

TEST(SharedCache, KeepsTheCachesOfServersWhoseIdsHoldAnUnderscoreApart) {
  CachingSite site;
  struct Server {
    const char* id;
    const char* cacheId;
    const char* adminCacheId;
    const char* className;
  };
  // "Plant_B" with cache id "1" and "Plant" with "B_1" would both give Plant_B_1. An id with an
  // underscore is refused for that reason.
  const Server servers[] = {{"Plant_B", "1", "7", "Press"}, {"Plant", "2", "8", "Lathe"}};
  // Both servers are built in the cold round before either is read in the warm one. The second
  // build must therefore have spared the caches of the first.
  for (const bool isWarm : {false, true}) {
    for (const Server& server : servers) {
      SCOPED_TRACE(std::string(server.id) + (isWarm ? ", warm" : ", cold"));
      site.run([&] {
        theManager()->SetServerIdForCache(server.id);
        EXPECT_EQ(theManager()->LoadMetadataStreamFromCache(server.cacheId) == S_OK, isWarm);
        EXPECT_EQ(theManager()->LoadAdminStreamFromCache(server.adminCacheId) == S_OK, isWarm);
        if (!isWarm) {
          const std::string model = packageText("Base", "<Class Name=\"" + std::string(server.className) + "\"/>");
          EXPECT_EQ(parseStream(serverStream(server.cacheId, model)), S_OK);
          EXPECT_EQ(parseAdminStream(server.adminCacheId), S_OK);
        }
        EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
        EXPECT_TRUE(classNamed(server.className));
      });
    }
  }
  // Tries to reach the files of the other server by the doubled name. They exist by now, so only
  // the refusal keeps them from being loaded.
  const Outcome outcome = site.run([] {
    theManager()->SetServerIdForCache("Plant");
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("B_1"), E_FAIL);
    EXPECT_EQ(theManager()->LoadAdminStreamFromCache("B_7"), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("'CacheId' 'B_1' holds '_'"));
  EXPECT_THAT(site.cachedFiles(),
              testing::IsSupersetOf({"Plant_B_1.index", "Plant_B_1.starter_stream", "Plant_B_1.complete_stream",
                                     "Plant_B_1.metadata_cache/Base.metadata", "Plant_B_7.admin_cache", "Plant_2.index",
                                     "Plant_8.admin_cache"}));
}

TEST(SharedCache, NeverShowsWhatAKilledBuilderLeft) {
  CachingSite site;
  // The builder dies in the lock file, the index, the first package, and at two places of the complete stream.
  for (const rlim_t limit : {5, 100, 9'000, 35'000, 75'000}) {
    // Each limit starts from an empty cache directory, so nothing of the round before can help.
    site.remove(site.cached(""));
    const auto build = [&] {
      limitFileSize(limit);
      startFromServer("1", bulkyPackages());
    };
    // The signal is not ignored here, so the builder dies at the write without any cleanup. The
    // exit code is 128 plus the number of the signal.
    EXPECT_EQ(site.start(build).wait().exitCode, 128 + SIGXFSZ) << limit;
    site.run(startAnyhow);
    EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(testing::ContainsRegex("draft|in_progress")))) << limit;
  }
}

TEST(SharedCache, LosesTheStarterDraftOfAProcessKilledAtIdleTimeWithTheNextBuildOrCleanup) {
  CachingSite site;
  // Carries the process id of the test itself, which is still running when the scenarios look at
  // the draft.
  const std::string aliveDraft = "S_1.starter_stream.draft" + std::to_string(getpid());
  const auto drafts = [&] {
    Texts names = site.cachedFiles();
    std::erase_if(names, [](const std::string& name) { return name.find(".draft") == std::string::npos; });
    return names;
  };
  struct Case {
    const char* next;
    Installation::Scenario scenario;
    bool keepsAliveDraft;
  };
  const Case cases[] = {
      {"build", [] { EXPECT_EQ(startFromServer("1"), S_OK); }, true},
      // A stale lock: the whole cache goes as corrupt, whoever was writing to it.
      {"cleanup",
       [] {
         theManager()->SetServerIdForCache("S");
         std::ofstream(theDictionary().getCacheDirectory().str() + "/S_MetadataStreamCache.in_progress") << "1;1\n";
         EXPECT_EQ(startFromCache("1"), E_FAIL);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // Builds the cache anew, since the case before may have removed it.
    site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
    Installation::Process killed = site.start([] {
      becomeInteractive();
      QAVApplication application;
      QAVHost::current().mainApplication = &application;
      ASSERT_EQ(startFromCache("1"), S_OK);
      EXPECT_TRUE(canGetClass("Screw"));
      // Set only after the start and the load on demand, so the rewrite at idle time is the write
      // that is cut off.
      limitFileSize(100);
      application.Notify(QAVSubscribeIdle);
    });
    EXPECT_EQ(killed.wait().exitCode, 128 + SIGXFSZ);
    EXPECT_THAT(drafts(), ElementsAre(testing::StartsWith("S_1.starter_stream.draft")));
    site.write(site.cached(aliveDraft), "being written by a process that is still there");

    site.run(c.scenario);
    // A build drops the draft of the dead process and spares the one whose process is alive. The
    // cleanup takes both.
    EXPECT_EQ(drafts(), c.keepsAliveDraft ? Texts{aliveDraft} : Texts{});
    site.remove(site.cached(aliveDraft));
  }
}

TEST(SharedCache, KeepsTheStarterStreamThatAnIdleRewriteCouldNotReplace) {
  CachingSite site;
  // With incremental loading a start brings only "Base", which leaves "Shop" to be loaded on
  // demand.
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\nAbendInfoSize=100000\n");
  const std::string starter = site.cached("S_1.starter_stream");
  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  const std::string earlier = site.read(starter);
  EXPECT_THAT(earlier, HasSubstr("<Package Name=\"Base\""));
  // An interactive start that loads a package on demand rewrites the starter stream at idle time.
  const auto startAndIdle = [](rlim_t fileSizeLimit, bool fails) {
    return [=] {
      becomeInteractive();
      QAVApplication application;
      QAVHost::current().mainApplication = &application;
      ASSERT_EQ(startFromCache("1"), S_OK);
      EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
      // "Screw" belongs to "Shop". Loading it gives the idle rewrite a second package to put into
      // the starter stream.
      EXPECT_TRUE(canGetClass("Screw"));
      std::signal(SIGXFSZ, SIG_IGN);
      limitFileSize(fileSizeLimit);
      application.Notify(QAVSubscribeIdle);
      // Raised again before the error is looked up, so the limit touches the rewrite only.
      limitFileSize(RLIM_INFINITY);
      // The dump is memory that the caller frees with std::free. The failure at idle time has no
      // caller to report to, so it is looked up there.
      const std::unique_ptr<char, decltype(&std::free)> dump(NyxDicAbendInfo::active()->Dump(), &std::free);
      EXPECT_EQ(std::string_view(dump.get()).find("Failed to write into file '") != std::string_view::npos, fails);
    };
  };
  site.run(startAndIdle(100, /*fails=*/true));
  EXPECT_EQ(site.read(starter), earlier);
  EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(HasSubstr(".draft"))));

  // The next start begins as the earlier ones did, and its rewrite takes the place of the stream.
  site.run(startAndIdle(RLIM_INFINITY, /*fails=*/false));
  EXPECT_THAT(site.read(starter), HasSubstr("<Package Name=\"Shop\""));
  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop"));
  });
}

/// A directory that several users share. The cache of another user, whose build was killed half-way, stays behind its
/// stale lock where this user cannot delete it: it is neither read nor built over. Where only the lock is left, this
/// user takes it over if the directory lets it delete another's file.
TEST(SharedCache, ThatAnotherUserLeftIsNeverTakenForWholeNorWaitedFor) {
  // Without a second user to switch to, the test is skipped with the reason given.
  if (const std::string why = Installation::whyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* what;
    mode_t mode;
    bool hasHalfACache;
    HRESULT coldStart;
    const char* line;
  };
  // In a sticky directory only the owner of a file or of the directory may delete it, so the lock
  // stays. An open directory lets the lock go, but not the files inside S_1.metadata_cache, a
  // subdirectory that belongs to the first user.
  const Case cases[] = {
      {"sticky, half a cache", 01777, true, E_FAIL, "Could not delete the presumably corrupted metadata cache"},
      {"open, half a cache", 0777, true, E_FAIL, "Could not delete the presumably corrupted metadata cache"},
      {"sticky, a lock", 01777, false, E_FAIL, "which this user can neither write nor delete: "},
      {"open, a lock", 0777, false, S_OK, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CachingSite site;
    const std::string directory = site.path(site.cached(""));
    site.write(site.cached(".keep"), "");
    // Set with chmod after the directory exists, because the umask would take bits away from a
    // mode given at its creation.
    chmod(directory.c_str(), c.mode);
    if (c.hasHalfACache) {
      // The complete stream, written as the packages are, grows too large after the first few of them.
      EXPECT_EQ(site.start([] {
                      limitFileSize(35'000);
                      startFromServer("1", bulkyPackages());
                    })
                    .wait()
                    .exitCode,
                128 + SIGXFSZ);
      // Proves that the cache is really half done: the first package file is there and the last is
      // not.
      EXPECT_THAT(site.cachedFiles(), testing::Contains("S_1.metadata_cache/Base.metadata"));
      EXPECT_THAT(site.cachedFiles(), Not(testing::Contains("S_1.metadata_cache/P7.metadata")));
    } else {
      site.write(site.cached("S_MetadataStreamCache.in_progress"), "1;1\n");
    }

    const Outcome asNobody = site.run([&] {
      ASSERT_TRUE(site.becomeNobody());
      // Counts the waits instead of waiting. It must stay 0, since a stale lock has no builder to
      // wait for.
      unsigned sleeps = 0;
      QAVHost::current().sleep = [&](unsigned) { ++sleeps; };
      EXPECT_EQ(startFromCache("1"), E_FAIL);
      EXPECT_THAT(loadedPackages(), IsEmpty());
      EXPECT_EQ(startFromServer("1", bulkyPackages()), c.coldStart);
      // The model is whole even where the cache could not be built and the start reports E_FAIL.
      EXPECT_EQ(loadedPackages().size(), std::size_t{kBulkyPackageCount});
      EXPECT_EQ(sleeps, 0u);
    });
    if (c.line) {
      EXPECT_THAT(asNobody.errors, HasSubstr(c.line));
      EXPECT_THAT(asNobody.errors, HasSubstr(directory + (c.hasHalfACache ? "S_1.metadata_cache"
                                                                          : "S_MetadataStreamCache.in_progress")));
    }

    // The user who can mend it does, and the next start of either is warm and whole.
    if (c.coldStart == E_FAIL) site.run(startAnyhow);
    // The cache read here comes from the owner's repair, or, in the open directory with only a
    // lock, from this user's own build above.
    site.run([&] {
      ASSERT_TRUE(site.becomeNobody());
      EXPECT_EQ(startFromCache("1"), S_OK);
      EXPECT_EQ(loadedPackages().size(), std::size_t{kBulkyPackageCount});
    });
  }
}

TEST(SharedCache, ServesProcessesThatStartTogether) {
  CachingSite site;
  // All of them meet the remains of a builder that is long gone.
  site.write(site.cached("S_MetadataStreamCache.in_progress"), "1;1\n");
  site.write(site.cached("S_1.metadata_cache/Base.metadata"), packageText("Base"));
  std::vector<Installation::Process> processes;
  // All six are started before the first is waited for, so they meet at the stale lock and compete
  // for the build.
  for (int started = 0; started < 6; ++started) processes.push_back(site.start(startAnyhow));
  for (Installation::Process& process : processes) {
    const Outcome outcome = process.wait();
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, Not(HasSubstr("concurrent buildStreamCache")));
  }
  // Whoever built it, the cache that is left must serve a later start completely.
  site.run([] {
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(loadedPackages().size(), std::size_t{kBulkyPackageCount});
  });
}

}  // namespace
