/*
 * Exercises the system layer against the real operating system: identifiers, files and locks,
 * paths, directories, message catalogs, process exit and application callbacks. Tests that touch
 * the disk work in a scratch directory of their own. Catalog search paths outlive the test that
 * adds them, so the catalog tests use different catalog names. Ending a process is tried out in a
 * child process, whose exit code or error output is then checked.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>

#include "platform/host/QAVApplication.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVAbendInfo.h"
#include "platform/system/QAVDbBinary.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVMsgCatalog.h"
#include "platform/system/QAVPath.h"
#include "platform/system/QAVProcess.h"
#include "tests/platform/ScratchDirectory.h"

namespace {

TEST(Uuid, ReadsThreeFormsAndWritesOne) {
  QAVDbBinary value;
  for (const char* text : {"01234567-89ab-cdef-0011223344556677", "01234567-89AB-CDEF-0011-223344556677",
                           "0123456789ABCDEF0011223344556677"}) {
    EXPECT_TRUE(value.BuildFromHexaDCE(text));
    EXPECT_EQ(value.ComputeHexaDCE(), "01234567-89AB-CDEF-0011223344556677");
  }
  // The third text has the right number of digits but a misplaced hyphen, the fourth the right
  // length but a letter that is no hex digit. A failure must also clear the value read before.
  for (const char* text : {"", "0123", "0123456-789AB-CDEF-0011223344556677", "0123456789ABCDEF001122334455667G"}) {
    EXPECT_FALSE(value.BuildFromHexaDCE(text)) << text;
    EXPECT_TRUE(value.empty());
  }
}

TEST(Uuid, GeneratedOnesAreDistinctRandomUuidsInEveryThread) {
  constexpr std::size_t count = 100'000;
  std::set<QAVUuid> drawn;
  std::size_t wellMarked = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const QAVUuid uuid = QAVUuid::generate();
    // Counts the marks of a random UUID: version 4 in the upper half of byte 6 and the bits 10 at
    // the top of byte 8. For example, 0x4A >> 4 is 4 and 0xB3 >> 6 is 2.
    wellMarked += uuid.bytes()[6] >> 4 == 4 && uuid.bytes()[8] >> 6 == 2;
    drawn.insert(uuid);
  }
  EXPECT_EQ(drawn.size(), count);
  EXPECT_EQ(wellMarked, count);

  QAVUuid ofOtherThread;
  std::thread([&] { ofOtherThread = QAVUuid::generate(); }).join();
  EXPECT_FALSE(drawn.contains(ofOtherThread));
}

TEST(Uuid, OnesOfTheSeriesGiveBackTheirNumberAndNoOtherDoes) {
  const QAVUuid first = QAVUuid::ofSeries(0);
  for (const std::uint64_t number : {std::uint64_t{1}, std::uint64_t{0x12345678}, std::uint64_t{0xFFFFFFFF},
                                     std::uint64_t{1} << 32, (std::uint64_t{1} << 56) - 1, ~std::uint64_t{0}}) {
    const QAVUuid numbered = QAVUuid::ofSeries(number);
    EXPECT_EQ(numbered.seriesNumber(), number);
    EXPECT_NE(numbered, first) << number;
    // Below 2^32 only the last four bytes differ; below 2^56 it keeps the marks of a random uuid.
    const bool differsBefore = !std::equal(first.bytes().begin(), first.bytes().end() - 4, numbered.bytes().begin());
    EXPECT_EQ(differsBefore, number >> 32 != 0) << number;
    if (number >> 56 == 0) {
      EXPECT_EQ(numbered.bytes()[6] >> 4, 4) << number;
      EXPECT_EQ(numbered.bytes()[8] >> 6, 2) << number;
    }
    // One flipped bit in either byte is enough to take the value out of the series.
    for (const std::size_t changed : {std::size_t{0}, std::size_t{7}}) {
      QAVUuid::Bytes bytes = numbered.bytes();
      bytes[changed] ^= 1;
      EXPECT_EQ(QAVUuid(bytes).seriesNumber(), std::nullopt) << changed;
    }
  }
  // Zero is a number of the series, so having none must be told apart from it by an empty
  // optional.
  EXPECT_EQ(first.seriesNumber(), 0u);
  EXPECT_EQ(QAVUuid::generate().seriesNumber(), std::nullopt);
  EXPECT_EQ(QAVUuid().seriesNumber(), std::nullopt);
}

TEST(Uuid, AForkedProcessDrawsOtherValues) {
  // Drawn before the fork, so that any state of the generator already exists and is copied into
  // the child. Without this, both processes might start afresh and the test would show less.
  QAVUuid::generate();
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  // Runs in both processes. The child sends its value through the pipe and leaves by _exit, which
  // skips the exit handlers it inherited and the rest of the test run.
  const QAVUuid own = QAVUuid::generate();
  if (child == 0) _exit(write(channel[1], own.data(), QAVUuid::byteCount) < 0);
  QAVUuid::Bytes other{};
  ASSERT_EQ(read(channel[0], other.data(), other.size()), 16);
  EXPECT_NE(own, QAVUuid(other));

  // The child must be reaped first, since until then it remains as a zombie whose id is still in
  // use.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(QAVSysIsProcessAlive(static_cast<unsigned>(child)));
  // As a pid_t this is -1, which stands for no single process.
  EXPECT_FALSE(QAVSysIsProcessAlive(~0u));
  EXPECT_TRUE(QAVSysIsProcessAlive(QAVGetProcessId()));
}

TEST(File, IsReadTruncatedAndRewrittenThroughOneDescriptor) {
  const ScratchDirectory scratch;
  scratch.write("d/lock", "a long former content");
  unsigned file = 0;
  ASSERT_EQ(QAVFOpen(scratch.path("d\\lock"), "r+", &file), S_OK);
  char buffer[6];
  std::size_t count = 0;
  EXPECT_EQ(QAVFRead(file, buffer, sizeof buffer, &count), S_OK);
  EXPECT_EQ(std::string(buffer, count), "a long");
  EXPECT_EQ(QAVFTruncate(file, 0), S_OK);
  // The read left the position at 6. Writing from there into the emptied file would make it 9
  // bytes long, so the size of 3 shows that truncating also goes back to the start.
  EXPECT_EQ(QAVFWrite(file, "new"), S_OK);
  EXPECT_EQ(QAVFSize(file, &count), S_OK);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(QAVFClose(file), S_OK);
  EXPECT_EQ(scratch.read("d/lock"), "new");
  EXPECT_EQ(QAVFWrite(file, "stale descriptor"), E_FAIL);
}

TEST(File, ExclusiveCreationAndLocksAdmitOneOwner) {
  const ScratchDirectory scratch;
  unsigned first = 0;
  unsigned second = 0;
  ASSERT_EQ(QAVFOpen(scratch.path("lock"), "w+x", &first), S_OK);
  EXPECT_EQ(QAVFOpen(scratch.path("lock"), "wx", &second), E_FAIL);
  ASSERT_EQ(QAVFOpen(scratch.path("lock"), "r", &second), S_OK);
  EXPECT_EQ(QAVFLock(first), S_OK);
  // Both descriptors belong to this process, so the lock has to go with the open file and not with
  // the process. The second attempt is refused at once instead of waiting, and closing the first
  // descriptor frees the lock.
  EXPECT_EQ(QAVFLock(second), E_ACCESSDENIED);
  QAVFClose(first);
  EXPECT_EQ(QAVFLock(second), S_OK);
  QAVFClose(second);
}

TEST(File, DataThatDidNotReachTheDiskFailsTheClose) {
  for (const std::size_t size : {1, 100'000}) {
    unsigned file = 0;
    ASSERT_EQ(QAVFOpen("/dev/full", "w", &file), S_OK);
    // The result is left unchecked because it may differ: a single byte can wait in a buffer until
    // the close, while 100,000 may fail right here. The close has to report the loss in both
    // cases.
    QAVFWrite(file, std::string(size, 'x'));
    EXPECT_EQ(QAVFClose(file), E_FAIL);
    const auto error = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(E_FAIL));
    ASSERT_TRUE(error);
    EXPECT_THAT(error->GetNLSDiagnostic().str(), testing::HasSubstr("/dev/full"));
  }
}

TEST(Path, Joins) {
  EXPECT_EQ(QAVMakePath("a\\b/", "/c"), "a/b/c");
  EXPECT_EQ(QAVMakePath("/", "c"), "/c");
}

TEST(Path, AListOfDirectoriesIsSplitAtEitherSeparatorWithoutBlanksOrEmptyEntries) {
  const std::pair<const char*, const char*> cases[] = {
      {"a;;b", "a|b|"}, {";b", "b|"}, {"b;", "b|"}, {" b\t", "b|"}, {"a:b", "a|b|"}, {" ; :", ""}, {"a b ;c", "a b|c|"},
  };
  for (const auto& [list, directories] : cases) {
    QAVUnicodeString split;
    // The bar after each entry makes an empty one visible: it would show up as a bar with nothing
    // before it.
    for (const QAVUnicodeString& directory : QAVSplitPathList(list)) split += directory + "|";
    EXPECT_EQ(split, directories) << list;
  }
}

TEST(Path, TheSearchSkipsEmptyEntries) {
  const ScratchDirectory scratch;
  const std::string wanted = scratch.write("b/file", "");
  scratch.write("c/file", "");
  // Both b and c hold the file, so the first match in list order wins; a does not even exist.
  EXPECT_EQ(QAVFindPath("file", scratch.path("a;;") + scratch.path("b;") + scratch.path("c")), wanted);
  // The list has only empty entries, so nothing is found, even though the name is the full path of
  // an existing file.
  EXPECT_EQ(QAVFindPath(wanted, ";"), "");
}

TEST(Directory, IsListedInOrder) {
  const ScratchDirectory scratch;
  for (const char* name : {"d/b", "d/C", "d/a"}) scratch.write(name, "");
  QAVListValQAVUnicodeString listed;
  ASSERT_EQ(QAVListDirectory(scratch.path("d"), listed), S_OK);
  QAVUnicodeString names;
  for (const QAVUnicodeString& name : listed) names += name;
  // Names come without their directory and in byte order, where capitals precede small letters.
  EXPECT_EQ(names, "Cab");
  // An existing directory is a success of its own kind, but a file in the way is a failure. A
  // directory that still has entries is not deleted.
  EXPECT_EQ(QAVCreateDirectory(scratch.path("d")), S_FALSE);
  EXPECT_EQ(QAVCreateDirectory(scratch.path("d/a")), E_FAIL);
  EXPECT_EQ(QAVDeleteDirectory(scratch.path("d")), E_FAIL);
  EXPECT_EQ(QAVListDirectory(scratch.path("absent"), listed), E_FAIL);
  // A failed listing must not leave the names of the former one behind.
  EXPECT_TRUE(listed.empty());
}

TEST(Directory, TheDefaultCacheIsPrivateAndNeverALink) {
  const ScratchDirectory scratch;
  setenv("XDG_CACHE_HOME", scratch.path("new/cache").c_str(), 1);
  const QAVUnicodeString cache = QAVOmyExposedDictionaryCacheServices::GetCacheDirectoryPath();
  // Reset before the checks, so that the variable does not reach later tests.
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(cache, scratch.path("new/cache/QAVCache"));
  EXPECT_EQ(std::filesystem::status(cache.str()).permissions(), std::filesystem::perms::owner_all);

  std::filesystem::create_directory_symlink(cache.str(), scratch.path("link"));
  // The trailing slash matters: with it the system resolves the link and sees the directory behind
  // it, which is private. The link must be noticed all the same.
  EXPECT_EQ(QAVCreatePrivateDirectory(scratch.path("link/")), E_FAIL);
}

TEST(MessageCatalog, ReadsEntriesAndSkipsTheRest) {
  const ScratchDirectory scratch;
  scratch.write("outside.QAVNls", "Key=\"reached\";");
  scratch.write("nls/Shop.QAVNls", R"(// Hidden="x";
      /* Hidden="y"; */ P.C.a = "say \"a;b\"\n//";
      broken line
      Order="/p2 before /p1, /p3";
      Open="never closed)");
  // Asked before the directory is known. This miss must not be remembered, or the same key would
  // not be found below.
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Shop", "P.C.a"), "");
  QAVMsgCatalog::AddSearchPath(scratch.path("nls"));

  const QAVUnicodeString parameters[] = {"one", "/p1"};
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Shop", "P.C.a"), "say \"a;b\"\n//");
  // Parameters are filled in by number and in one pass: the /p1 that comes in as the second
  // parameter is not replaced again, and /p3, which has no parameter, stays as it is.
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Shop", "Order", parameters, 2), "/p1 before one, /p3");
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Shop", "Hidden", nullptr, 0, "fallback"), "fallback");
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Shop", "Open"), "");
  // The file exists one level above the search path, so only the refusal of such a name keeps its
  // text from being returned.
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("../outside", "Key"), "");
}

TEST(MessageCatalog, IsReadOnceUntilReloaded) {
  const ScratchDirectory scratch;
  scratch.write("reloaded/Tools.QAVNls", R"(Saw="a /p1 saw";)");
  QAVMsgCatalog::AddSearchPath(scratch.path("reloaded"));
  const QAVUnicodeString parameter = "long";
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Tools", "Saw", &parameter, 1), "a long saw");

  scratch.write("reloaded/Tools.QAVNls", R"(Saw="the /p1 saw"; File="a file";)");
  // The key is already in the file, but the catalog was read before the change, so the fallback
  // comes back.
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Tools", "File", nullptr, 0, "unread"), "unread");
  QAVMsgCatalog::Reload();
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Tools", "Saw", &parameter, 1), "the long saw");
  EXPECT_EQ(QAVMsgCatalog::BuildMessage("Tools", "File"), "a file");
}

TEST(ProcessDeathTest, ExitHooksRunOnceAndLatestFirst) {
  const auto hook = +[](int number) { return std::fprintf(stderr, "<%d>", number); };
  const auto scenario = [&] {
    for (const int number : {1, 2, 1}) QAVCallOnExit(hook, number);
    std::exit(0);
  };
  // The repeated 1 neither runs twice nor moves up: it keeps its first place, so 2, the later one,
  // runs before it. Had it moved, the output would begin with 1.
  EXPECT_EXIT(scenario(), testing::ExitedWithCode(0), "^<2><1>$");
}

TEST(ProcessDeathTest, TerminationWritesTheCrashReport) {
  struct Witness : QAVAbendInfo {
    Witness() : QAVAbendInfo(1) {}
    char* Dump() override { return strdup("seen"); }
  } witness;
  // The report has a fixed order: the reason, then the logged text, then the dumps. Constructing
  // the witness is all it takes to have its Dump called.
  QAVSysLogAbend("logged");
  EXPECT_DEATH(QAVTerminate("reason"), "reason\nlogged\nseen\n");
}

TEST(Application, ACommandMayUnsubscribeAndDestroyItselfInItsCallback) {
  QAVApplication application;
  auto* command = new QAVCommand("once");
  QAVString calls;
  // The callback removes its own subscription and still uses its captures and the command
  // afterwards, so both must live until it returns. The second notification then finds no
  // subscriber, or the name would appear twice.
  application.Subscribe(QAVSubscribeIdle, command, [&] {
    application.RemoveSubscribe(QAVSubscribeIdle, command);
    command->RequestDelayedDestruction();
    calls += command->GetName();
  });
  application.Notify(QAVSubscribeIdle);
  application.Notify(QAVSubscribeIdle);
  EXPECT_EQ(calls, "once");
}

}  // namespace
