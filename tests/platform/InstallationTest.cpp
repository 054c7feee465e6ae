/*
 * Checks that a scenario sees the files and variables set for it, and that a failure in a child
 * reaches the parent.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/process/Installation.h"

TEST(Installation, GivesEachScenarioItsOwnFilesAndVariables) {
  Installation site;
  // The second round overwrites both, so anything left from the first would show.
  for (const std::string round : {"first", "second"}) {
    site.write("note.txt", round);
    site.set("NYXDIC_Round", round);
    const Outcome outcome =
        site.run([&] { std::printf("%s %s", site.read("note.txt").c_str(), std::getenv("NYXDIC_Round")); });
    ASSERT_EQ(outcome.output, round + " " + round);
  }
}

// Were this lost, every scenario would pass.
TEST(Installation, ReportsWhatFailsInAChild) {
  Installation site;
  auto child = site.start([] { ADD_FAILURE() << "seen from the parent"; });
  // The failure is reported during wait(), which must therefore stand inside the macro.
  EXPECT_NONFATAL_FAILURE(child.wait(), "seen from the parent");
}
