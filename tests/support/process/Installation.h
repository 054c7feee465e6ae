#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What a child process left behind.
struct Outcome {
  int exitCode = 0;    ///< 128 plus the signal for a process that was killed.
  std::string output;  ///< Its standard output.
  std::string errors;  ///< Its standard error, where trace and error lines go.
};

/// A temporary installation, and child processes that run scenarios in it.
///
/// The dictionary is one per process and reads many switches once, some while the library loads. So a test that needs
/// it prepares files and variables, and runs its scenario in a process of its own:
///
///     Installation site;
///     site.write("metadata/Parts.metadata", text);
///     site.set("NYXDIC_SolveRefByName");
///     const Outcome outcome = site.run([&] { EXPECT_EQ(load("Parts"), E_FAIL); });
///     EXPECT_THAT(outcome.errors, HasSubstr("No Class was found"));
///
/// A child is this test program started again on the same test. It passes through the test's body up to its scenario
/// with `write`, `copy` and `remove` switched off and earlier outcomes replayed, runs the scenario, and exits. Change
/// files through this class or inside a scenario, and `ASSERT` nothing before a scenario that a later change undoes.
///
/// Children start in the installation's directory, which is their `QAVDictionaryPath` and message-catalogue path.
/// Their output directory is "out", their temporary directory "tmp" and their cache home "cache" below it.
class Installation {
 public:
  using Scenario = std::function<void()>;

  /// A child that runs beside the test.
  class Process {
   public:
    /// Waits for the end. Expectations that failed in the scenario fail the test; how the process ended does not.
    Outcome wait();
    void kill();

   private:
    friend Installation;
    Process(int id, std::string records) : _id(id), _records(std::move(records)) {}

    int _id;  ///< 0 when there is nothing to wait for.
    std::string _records;
  };

  Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  /// The absolute path of a file of the installation, or of its directory.
  std::string path(std::string_view file = {}) const;

  /// Creates or replaces a file, and the directories that lead to it.
  void write(std::string_view file, std::string_view text) const;

  /// Copies the contents of a directory of the repository, such as "examples/installation", into the installation.
  void copy(std::string_view sourceDirectory) const;

  /// Removes a file or a whole directory.
  void remove(std::string_view file) const;

  /// Empty when there is no such file.
  std::string read(std::string_view file) const;
  bool exists(std::string_view file) const;

  /// The files anywhere below a directory, as sorted paths relative to the installation.
  std::vector<std::string> files(std::string_view directory) const;

  /// The environment of the children started from now on.
  void set(const std::string& variable, std::string value = "1") { _environment[variable] = std::move(value); }
  void unset(const std::string& variable) { _environment.erase(variable); }

  /// Runs the scenario in a new process. The test fails when an expectation fails there, or when the process does not
  /// exit with 0.
  Outcome run(const Scenario& scenario);

  /// Starts the scenario in a new process, for tests of concurrency and of processes that end badly.
  Process start(const Scenario& scenario);

  /// Why no scenario can go on as another user here; empty when one can. Only root can become another user, and only
  /// where that user can reach the installation.
  static std::string whyNoOtherUser();

  /// Lets the rest of the scenario run as the unprivileged user "nobody", who can read the installation, write in its
  /// directories "out", "tmp" and "cache", and record how the scenario went. Call it in a scenario before the
  /// dictionary is first used, in a test that `whyNoOtherUser` lets run; false, with a failure, when it cannot be done.
  bool becomeNobody() const;

 private:
  std::vector<std::string> childEnvironment(int scenario) const;

  std::string _root;
  std::map<std::string, std::string> _environment;
};
