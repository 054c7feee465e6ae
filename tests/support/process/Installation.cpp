/*
 * Runs scenarios of a test in child processes and carries their results back through files. Parent
 * and child count installations and scenarios alike, so a number means the same one in both as
 * long as the test's body makes the same calls in the same order. `start` takes the next number
 * and then spawns a child, runs the scenario and exits, or, in a child still on its way, returns a
 * process with nothing to wait for. `wait` builds the outcome from the record files of that
 * number, which is how a child sees the earlier results its parent saw.
 */
#include "tests/support/process/Installation.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Set together by `childEnvironment` and read by `TestState`: a process that has both is a child.
constexpr char directoryVariable[] = "INSTALLATION_DIRECTORY";
constexpr char scenarioVariable[] = "INSTALLATION_SCENARIO";

// A missing file reads as empty text, which `wait` relies on for records that were not written.
std::string readWholeFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// What the parent and its children share for one test: a directory, and the numbering of installations and scenarios.
class TestState : public testing::EmptyTestEventListener {
 public:
  // The first call registers the object with the test framework, whose listener list owns it from
  // then on.
  static TestState& get() {
    static TestState* const state = [] {
      auto* created = new TestState;
      testing::UnitTest::GetInstance()->listeners().Append(created);
      return created;
    }();
    return *state;
  }

  bool isChild() const { return _ownScenario >= 0; }
  // True in a child until `runOwnScenario` begins. Until then the files belong to the parent,
  // which has already prepared them; a second write could undo what an earlier scenario left.
  bool isReplaying() const { return isChild() && !_isInScenario; }
  bool isOwnScenario(int scenario) const { return scenario == _ownScenario; }
  int nextInstallation() { return _installations++; }
  int nextScenario() { return _scenarios++; }

  const std::string& directory() {
    if (_directory.empty()) {
      _directory = (fs::temp_directory_path() / "dictionary-test-XXXXXX").string();
      // `mkdtemp` replaces the X characters in place. A child gets its directory from the
      // environment and so does not come here.
      if (!mkdtemp(_directory.data())) std::abort();
    }
    return _directory;
  }

  /// The start of the names of the files that tell how a scenario went.
  std::string recordsOf(int scenario) { return directory() + "/scenario" + std::to_string(scenario); }
  std::string ownRecords() { return recordsOf(_ownScenario); }

  [[noreturn]] void runOwnScenario(const Installation::Scenario& scenario) {
    const std::string records = recordsOf(_ownScenario);
    // Text buffered so far must leave through the old standard output, or it would end up in the
    // scenario's record.
    std::fflush(stdout);
    // The copy made by `dup2` does not inherit `O_CLOEXEC`, so programs started by the scenario
    // keep this standard output but not the extra descriptor.
    dup2(open((records + ".output").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDOUT_FILENO);
    _isInScenario = true;
    scenario();
    // Keeps the child out of the rest of the test's body. The code is 0 even after failed
    // expectations, which travel in the ".failures" file instead.
    std::exit(EXIT_SUCCESS);
  }

 private:
  TestState() {
    const char* directory = std::getenv(directoryVariable);
    const char* scenario = std::getenv(scenarioVariable);
    if (!directory || !scenario) return;
    _directory = directory;
    _ownScenario = std::stoi(scenario);
  }

  void OnTestPartResult(const testing::TestPartResult& result) override {
    // Opened and closed for each failure, so those already recorded survive a crash later in the
    // scenario.
    if (_isInScenario && result.failed()) std::ofstream(recordsOf(_ownScenario) + ".failures", std::ios::app) << result;
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // A child that reaches its scenario exits there, so getting here means the body ended early,
    // for instance by a failed `ASSERT`. The record makes `wait` fail the test in the parent.
    if (isChild()) {
      std::ofstream(recordsOf(_ownScenario) + ".failures") << "The child left the test before it reached its scenario.";
      return;
    }
    std::error_code ignored;
    // Emptying the name makes the next test create a directory of its own; its numbering starts
    // again at 0, as it does in a child.
    if (!_directory.empty()) fs::remove_all(std::exchange(_directory, {}), ignored);
    _installations = _scenarios = 0;
  }

  std::string _directory;
  int _installations = 0;
  int _scenarios = 0;
  int _ownScenario = -1;
  bool _isInScenario = false;
};

/// Whether a variable of the test's own environment could change how the dictionary behaves.
bool concernsTheDictionary(std::string_view entry) {
  static constexpr std::string_view prefixes[] = {"NYXDIC_", "Nyx", "HWO_", "TST_", "PWX_", "QAV", "DICO_", "ZEPHRAN_"};
  return std::ranges::any_of(prefixes, [entry](std::string_view prefix) { return entry.starts_with(prefix); });
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// final null marks the end for `posix_spawn`.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Starts this program again on the current test.
int spawnSelf(const std::string& directory, const std::string& errorFile, std::vector<std::string> environment) {
  // There is a current test only while one runs, so scenarios can be started only from within a
  // test.
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> arguments{fs::read_symlink("/proc/self/exe").string(),
                                     std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  // Hides the test framework's own output; `runOwnScenario` later redirects standard output to the
  // record. Standard error is recorded from the start, which includes messages written while
  // libraries load.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t id = 0;
  EXPECT_EQ(posix_spawn(&id, arguments[0].c_str(), &actions, nullptr, nullTerminated(arguments).data(),
                        nullTerminated(environment).data()),
            0);
  posix_spawn_file_actions_destroy(&actions);
  return id;
}

}  // namespace

Installation::Installation() {
  TestState& state = TestState::get();
  _root = state.directory() + "/site" + std::to_string(state.nextInstallation());
  if (!state.isReplaying()) {
    for (const char* directory : {"out", "tmp", "cache"}) fs::create_directories(path(directory));
  }
  _environment = {{"QAVDictionaryPath", _root},
                  {"QAVMsgCatalogPath", _root},
                  {"QAVTemp", path("out")},
                  {"TMPDIR", path("tmp")},
                  {"XDG_CACHE_HOME", path("cache")}};
}

// `+` binds tighter than `+=`, so the name is appended to a temporary and `_root` stays unchanged:
// "/t/site0" and "out/a" give "/t/site0/out/a".
std::string Installation::path(std::string_view file) const { return file.empty() ? _root : _root + "/" += file; }

void Installation::write(std::string_view file, std::string_view text) const {
  if (TestState::get().isReplaying()) return;
  fs::create_directories(fs::path(path(file)).parent_path());
  std::ofstream(path(file), std::ios::binary) << text;
}

void Installation::copy(std::string_view sourceDirectory) const {
  if (TestState::get().isReplaying()) return;
  fs::copy(fs::path(QAV_SOURCE_DIR) / sourceDirectory, _root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Installation::remove(std::string_view file) const {
  // An empty name stands for the installation itself and removes all of it.
  if (!TestState::get().isReplaying()) fs::remove_all(path(file));
}

std::string Installation::read(std::string_view file) const { return readWholeFile(path(file)); }

bool Installation::exists(std::string_view file) const { return fs::exists(path(file)); }

std::vector<std::string> Installation::files(std::string_view directory) const {
  std::vector<std::string> found;
  std::error_code absent;
  // With an error code instead of exceptions, a missing directory gives the end iterator at once
  // and thus an empty list.
  for (fs::recursive_directory_iterator entry(path(directory), absent), end; entry != end; entry.increment(absent)) {
    if (entry->is_regular_file(absent)) found.push_back(entry->path().lexically_relative(_root).string());
  }
  std::ranges::sort(found);
  return found;
}

Outcome Installation::run(const Scenario& scenario) {
  Outcome outcome = start(scenario).wait();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  return outcome;
}

Installation::Process Installation::start(const Scenario& scenario) {
  TestState& state = TestState::get();
  // Taken in every process before any decision, since the count is what identifies the scenario.
  // The child for scenario 2 passes 0 and 1 with the id 0 and stops at 2.
  const int number = state.nextScenario();
  if (state.isOwnScenario(number)) state.runOwnScenario(scenario);
  const std::string records = state.recordsOf(number);
  return {state.isChild() ? 0 : spawnSelf(_root, records + ".errors", childEnvironment(number)), records};
}

std::vector<std::string> Installation::childEnvironment(int scenario) const {
  auto own = _environment;
  own[directoryVariable] = TestState::get().directory();
  own[scenarioVariable] = std::to_string(scenario);

  std::vector<std::string> entries;
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string entry = *inherited;
    const bool isReplaced = own.contains(entry.substr(0, entry.find('=')));
    // Inherited values that are replaced are left out, so no variable appears twice. `GTEST_`
    // settings such as a filter or sharding could keep the child from running its test. Variables
    // given to `set` are added afterwards and pass no filter.
    if (!isReplaced && !concernsTheDictionary(entry) && !entry.starts_with("GTEST_")) entries.push_back(entry);
  }
  for (const auto& [variable, value] : own) entries.push_back(variable + "=" += value);
  return entries;
}

std::string Installation::whyNoOtherUser() {
  if (geteuid() != 0) return "only root can run a scenario as another user";
  // The mask can be read only by setting it, so it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // A mask of 022 passes; 027 and 077 do not.
  if ((mask & (S_IROTH | S_IXOTH)) != 0) return "the umask keeps the files of the installation from other users";
  // The test's own directory is opened to them by `becomeNobody`.
  for (fs::path above = fs::path(TestState::get().directory()).parent_path(); !above.empty();
       above = above.parent_path()) {
    struct stat status {};
    if (stat(above.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) {
      return "other users cannot enter " + above.string();
    }
    // The parent of the root directory is the root itself, so the loop would not end without this.
    if (above == above.root_path()) break;
  }
  return {};
}

bool Installation::becomeNobody() const {
  constexpr uid_t kNobody = 65534;
  TestState& state = TestState::get();
  const std::string failures = state.ownRecords() + ".failures";
  // The failures of the scenario are recorded in this file from now on.
  std::ofstream(failures, std::ios::app).close();
  // `mkdtemp` gives mode 0700; 0711 lets others pass through without listing the contents.
  bool isDone = chmod(state.directory().c_str(), 0711) == 0;
  for (const std::string& owned : {path("out"), path("tmp"), path("cache"), failures}) {
    isDone = isDone && chown(owned.c_str(), kNobody, kNobody) == 0;
  }
  // The user changes last, because giving up root also gives up the right to change groups. The
  // chain stops at the first failure, so later calls do not overwrite `errno`.
  isDone = isDone && setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
  if (!isDone) ADD_FAILURE() << "Could not become the user nobody: " << std::strerror(errno);
  return isDone;
}

Outcome Installation::Process::wait() {
  // Clearing the id lets a second call skip the wait and read the same records again. A child
  // killed by signal 9 is recorded as 137.
  if (int status = 0; _id != 0 && waitpid(std::exchange(_id, 0), &status, 0) > 0) {
    std::ofstream(_records + ".code") << (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  Outcome outcome{0, readWholeFile(_records + ".output"), readWholeFile(_records + ".errors")};
  // Without a recorded code, the 0 set above remains.
  std::ifstream(_records + ".code") >> outcome.exitCode;

  if (const std::string failures = readWholeFile(_records + ".failures"); !failures.empty()) {
    ADD_FAILURE() << "In the child process:\n" << failures << "\nIts standard error:\n" << outcome.errors;
  }
  return outcome;
}

void Installation::Process::kill() {
  // After `wait` the id is 0, and signalling 0 would hit the caller's whole process group. A
  // killed child still needs `wait` to be reaped.
  if (_id != 0) ::kill(_id, SIGKILL);
}
