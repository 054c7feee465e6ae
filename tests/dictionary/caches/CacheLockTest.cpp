/*
 * Checks the lock file that guards a stream cache while one process builds it. The file names its
 * owner's process id and the time of taking, and the tests forge that line to play owners that are
 * alive, dead or slow. Several tests fill the cache in one run of a site, meet a lock in the next
 * and then load from the cache, so what a run leaves on disk decides how the next one fares. Where
 * the length of a wait matters, a counter replaces the host's sleep function.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"
#include "platform/system/QAVFile.h"
#include "tests/dictionary/caches/CacheFixture.h"

namespace {

// Relative to the site's directory, where the runs work. The S is the server id that metadataLock
// and the start helpers set.
const std::string kLockFile = CachingSite::cached("S_MetadataStreamCache.in_progress");

// A negative age puts the time in the future: -1000 gives a lock that is taken 1000 seconds from
// now.
std::string lockContent(int processId, int age) {
  return std::to_string(processId) + ";" + std::to_string(std::time(nullptr) - age) + "\n";
}

// Both ids are set before the lock is used, as the planted file names
// S_MetadataStreamCache.in_progress and S_1.index contain them.
NyxDicCacheLock metadataLock() {
  theManager()->SetServerIdForCache("S");
  theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
  return {theDictionary(), WEMDicCACHETYPE_METADATA};
}

// A row holds the results of waiting, releasing and taking, in that order, and whether the cache
// index survives the wait. The live parent blocks with a lock 10 seconds old, but not with one of
// 301 seconds or one from the future. Words that name no owner free the lock and spare the index,
// whereas a stale owner costs it.
TEST(CacheLock, TreatsEachOwnerAsItDeserves) {
  CachingSite site;
  site.run([&] {
    struct Case {
      const char* owner;
      std::string content;
      HRESULT wait, release, take;
      bool keepsCache;
    };
    constexpr int kNoSuchProcess = 0x7FFFFFF0;
    const Case cases[] = {
        {"nobody", "words", S_OK, S_FALSE, S_OK, true},
        {"alive", lockContent(getppid(), 10), E_FAIL, S_FALSE, E_FAIL, true},
        {"too slow", lockContent(getppid(), 301), S_OK, S_FALSE, S_OK, false},
        {"ahead of time", lockContent(getppid(), -1000), S_OK, S_FALSE, S_OK, false},
        {"dead", lockContent(kNoSuchProcess, 0), S_OK, S_FALSE, S_OK, false},
        // Ids repeat: this process did not take it, so a dead one that had its id did.
        {"this process's id", lockContent(getpid(), 1000), S_OK, S_FALSE, S_OK, false},
    };
    NyxDicCacheLock lock = metadataLock();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.owner);
      std::ofstream(kLockFile) << c.content;
      // Planted anew for each row, because waiting on a stale lock removes it.
      std::ofstream(site.cached("S_1.index")) << "";
      EXPECT_EQ(lock.waitUntilFree(1), c.wait);
      EXPECT_EQ(site.exists(site.cached("S_1.index")), c.keepsCache);
      EXPECT_EQ(site.read(kLockFile), c.content);
      // S_FALSE means that this process had nothing to release, so the file of another owner
      // stays, even a stale one.
      EXPECT_EQ(lock.release(1), c.release);
      EXPECT_EQ(site.exists(kLockFile), c.release != S_OK);
      EXPECT_EQ(lock.take(1), c.take);
      EXPECT_THAT(site.read(kLockFile),
                  testing::MatchesRegex(std::to_string(c.take == S_OK ? getpid() : getppid()) + ";[0-9]+\n"));
    }
  });
}

// Age does not count for this process's own id: a lock from this very second is as stale as an old
// one. The last run proves that the cache built after it is whole.
TEST(CacheLock, LeftByAProcessThatHadThisOnesIdIsStaleAtOnce) {
  CachingSite site;
  constexpr int kNoSuchProcess = 0x7FFFFFF0;
  struct Case {
    const char* owner;
    bool hasThisId;
    int age;
  };
  const Case cases[] = {
      {"this process's id, long ago", true, 1000},
      {"this process's id, just now", true, 0},
      {"a dead process", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
    site.run([&] {
      std::ofstream(kLockFile) << lockContent(c.hasThisId ? getpid() : kNoSuchProcess, c.age);
      unsigned waited = 0;
      QAVHost::current().sleep = [&](unsigned milliseconds) { waited += milliseconds; };
      // The cache that it guarded is gone.
      EXPECT_EQ(startFromCache("1"), E_FAIL);
      EXPECT_EQ(startFromServer("1"), S_OK);
      EXPECT_EQ(waited, 0u);
      EXPECT_FALSE(site.exists(kLockFile));
    });
    site.run([] {
      EXPECT_EQ(startFromCache("1"), S_OK);
      EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
    });
  }
}

// Unlike a lock that merely bears this process's id, one really taken here holds back even its own
// process. The reader waits its full time and fails, but the cache is kept.
TEST(CacheLock, ThatThisProcessHoldsIsWaitedForAndTakenAgain) {
  CachingSite site;
  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  site.run([&] {
    NyxDictionary& dictionary = theDictionary();
    const auto lock = [&](bool take, bool release) {
      return dictionary.setCacheConstructionInProgress(WEMDicCACHETYPE_METADATA, "1", take, release, 1);
    };
    theManager()->SetServerIdForCache("S");
    ASSERT_EQ(lock(/*take=*/true, false), S_OK);
    unsigned waited = 0;
    QAVHost::current().sleep = [&](unsigned milliseconds) { waited += milliseconds; };
    EXPECT_EQ(startFromCache("1"), E_FAIL);
    EXPECT_EQ(waited, 29'500u);
    EXPECT_TRUE(site.exists(site.cached("S_1.index")));
    // Taking is not counted: after two takes a single release removes the file.
    EXPECT_EQ(lock(/*take=*/true, false), S_OK);
    EXPECT_EQ(lock(false, /*release=*/true), S_OK);
    EXPECT_FALSE(site.exists(kLockFile));
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
  });
}

TEST(CacheLock, IsNotTakenWhileAnotherProcessExaminesIt) {
  CachingSite site;
  site.write(kLockFile, "");
  site.run([] {
    NyxDicCacheLock lock = metadataLock();
    unsigned other = 0;
    ASSERT_EQ(QAVFOpen(kLockFile, "r", &other), S_OK);
    ASSERT_EQ(QAVFLock(other), S_OK);
    // The empty file names no owner, yet taking fails while the other handle has it locked.
    EXPECT_EQ(lock.take(1), E_FAIL);
    QAVFClose(other);
    EXPECT_EQ(lock.take(1), S_OK);

    // One who opened the file just before its release must not believe what it says.
    ASSERT_EQ(QAVFOpen(kLockFile, "r", &other), S_OK);
    EXPECT_EQ(lock.release(1), S_OK);
    EXPECT_EQ(QAVFLock(other), E_FAIL);
    QAVFClose(other);
  });
}

// The reader and then the builder each wait 29,500 milliseconds, which makes the 59,000 checked
// below. Giving up harms neither the lock nor the cache, so a later start can still load it.
TEST(CacheLock, HoldsReadersAndBuildersBackForHalfAMinute) {
  CachingSite site;
  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  site.run([] {
    std::ofstream(kLockFile) << lockContent(getppid(), 0);
    unsigned waited = 0;
    QAVHost::current().sleep = [&](unsigned milliseconds) { waited += milliseconds; };
    EXPECT_EQ(startFromCache("1"), E_FAIL);
    // The start that loaded nothing has left no id.
    ASSERT_EQ(theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1"), S_OK);
    EXPECT_EQ(theDictionary().buildStreamCache(WEMDicCACHETYPE_METADATA), E_FAIL);
    EXPECT_EQ(waited, 2 * 29'500u);

    // Plays an owner that finishes meanwhile: the first sleep deletes the lock file, and the
    // reader goes on to load.
    QAVHost::current().sleep = [](unsigned) { std::remove(kLockFile.c_str()); };
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
  });
}

// Waiting cannot mend a path that is unusable, so there must be no sleep and no talk of another
// builder. In one row a plain file stands where a parent directory is needed, in the other a
// directory bears the lock file's name. The stream's classes are loaded all the same.
TEST(CacheLock, ThatCannotBeCreatedFailsAtOnceAndSaysWhy) {
  struct Case {
    const char* lockPath;
    std::string cacheDirectory;
    std::string reason;
  };
  const std::string underAFile = "plain/cache";
  const Case cases[] = {
      {"in a directory that cannot be made", underAFile, ": Not a directory"},
      {"that is a directory", "QAVPLMDictionary_Cache", ": Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockPath);
    CachingSite site;
    site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\nAbendInfoSize=100000\n");
    site.unset("NYXDIC_StreamCacheDirectory");
    site.write("plain", "a file where the cache directory should be");
    for (const std::string kind : {"Metadata", "Admin"}) {
      site.write("QAVPLMDictionary_Cache/S_" + kind + "StreamCache.in_progress/entry", "");
    }
    const std::string directory = site.path(c.cacheDirectory);
    const Outcome outcome = site.run([&] {
      QAVHost::current().cacheDirectory = directory.c_str();
      unsigned sleeps = 0;
      QAVHost::current().sleep = [&](unsigned) { ++sleeps; };
      EXPECT_EQ(startFromServer("1"), E_FAIL);
      EXPECT_TRUE(classNamed("Screw"));

      EXPECT_EQ(parseAdminStream("7"), S_OK);
      EXPECT_EQ(sleeps, 0u);
      const std::unique_ptr<char, decltype(&std::free)> crashInformation(NyxDicAbendInfo::active()->Dump(), &std::free);
      EXPECT_THAT(crashInformation.get(), HasSubstr("Could not create the metadata cache lock file"));
      EXPECT_THAT(crashInformation.get(), Not(HasSubstr("already/still in progress")));
    });
    for (const std::string kind : {"Metadata", "Admin"}) {
      EXPECT_THAT(outcome.errors, HasSubstr("cache lock file: " + directory + "/S_" + kind + "StreamCache.in_progress" +
                                            c.reason + "\n"));
    }
    EXPECT_THAT(outcome.errors, Not(HasSubstr("already in progress")));
  }
}

// A limit of 5 bytes per file lets the lock file be created but not filled, as the time alone has
// ten digits. A file cut short must not stay, or later starts would find a lock without a readable
// owner.
TEST(CacheLock, WhoseContentCannotBeWrittenFailsAtOnceAndLeavesNoOwner) {
  CachingSite site;
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\nAbendInfoSize=100000\n");
  site.run([&] {
    unsigned sleeps = 0;
    QAVHost::current().sleep = [&](unsigned) { ++sleeps; };
    // Standard error cannot be written either, while the disk is full.
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays infinite so that the soft one can be raised again below. With SIGXFSZ
    // not ignored, the first write past the limit would end the process.
    rlimit size{5, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &size);
    // The results are checked after the limit is lifted, when a failed check can print its message
    // again.
    const HRESULT coldStart = startFromServer("1");
    const HRESULT adminStart = parseAdminStream("7");
    size.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &size);

    EXPECT_EQ(coldStart, E_FAIL);
    EXPECT_TRUE(classNamed("Screw"));
    EXPECT_EQ(adminStart, S_OK);
    EXPECT_EQ(sleeps, 0u);
    // The report cuts its lines short; the log file that it writes has them whole.
    const std::unique_ptr<char, decltype(&std::free)> crashReport(NyxDicAbendInfo::active()->Dump(), &std::free);
    const std::string report = crashReport.get();
    // Takes the text between the first quote and the first quote that ends a line. In "see
    // 'a.log'" these are at 4 and 10, which leaves 10 - 4 - 1 = 5 characters from position 5.
    const std::string logFile = report.substr(report.find('\'') + 1, report.find("'\n") - report.find('\'') - 1);
    std::stringstream crashInformation;
    crashInformation << std::ifstream(logFile).rdbuf();
    for (const std::string kind : {"metadata", "admin"}) {
      const std::string lockFile = kind == "metadata" ? kLockFile : site.cached("S_AdminStreamCache.in_progress");
      EXPECT_THAT(crashInformation.str(), HasSubstr("Could not write the " + kind +
                                                    " cache lock file: " + site.path(lockFile) + ": File too large\n"));
      EXPECT_FALSE(site.exists(lockFile));
    }
    EXPECT_THAT(crashInformation.str(), Not(HasSubstr("already/still in progress")));
  });

  site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); });
  site.run([] {
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
  });
}

}  // namespace
