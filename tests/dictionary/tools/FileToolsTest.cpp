/*
 * Checks the search path, file writing and environment switches against real files in an
 * Installation. Files and variables are prepared first, since the lambdas given to run work with
 * relative paths and read the variables.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFilePath.h"
#include "platform/text/QAVOmxTextStream.h"
#include "tests/support/process/Installation.h"

namespace {

TEST(FileTools, TheSearchPathIsEachDirectoryThenItsMetadata) {
  Installation site;
  for (const char* file : {"a/metadata/P.metadata", "b/P.metadata", "b/Q.metadata", "b/Q.txt"}) site.write(file, "");
  // Quotes, blanks, trailing separators and an empty piece must all be cleaned away, leaving a,
  // missing and b. Directories that do not exist stay in the path.
  site.set("Search", " \"a//; ;'missing';b\\\" ");
  site.run([] {
    const NyxDicFilePath path(EnvironmentVariable("Search"));
    EXPECT_EQ((QAVOmxTextStream() << path).view(), "[a,a/metadata,missing,missing/metadata,b,b/metadata]");
    EXPECT_EQ(path.completePath("P.metadata", true), "a/metadata/P.metadata");
    EXPECT_EQ(path.completePath("R.metadata", true), "");
    // P.metadata is in a/metadata and in b. With true the first one on the path hides the other;
    // with false both are listed.
    EXPECT_EQ(path.getFiles(".metadata", true).toString(), "[a/metadata/P.metadata,b/Q.metadata]");
    EXPECT_EQ(path.getFiles(".metadata", false).toString(), "[a/metadata/P.metadata,b/P.metadata,b/Q.metadata]");
    EXPECT_EQ(NyxDicFilePath(EnvironmentVariable("Undefined")).completePath("b", false), "");
  });
}

TEST(FileTools, AFileIsCreatedOrAppendedTo) {
  Installation site;
  site.write("log", "old");
  site.run([] {
    // Create discards the old content, and Append then continues after the line end that writeLn
    // added.
    EXPECT_EQ(NyxDicFile("log", NyxDicFile::Create).writeLn("one"), S_OK);
    EXPECT_EQ(NyxDicFile("log", NyxDicFile::Append).write("two"), S_OK);
    // A missing directory is not created, so the write fails.
    EXPECT_TRUE(FAILED(NyxDicFile("missing/log", NyxDicFile::Create).write("lost")));
  });
  EXPECT_EQ(site.read("log"), "one\ntwo");
}

TEST(FileTools, ASwitchIsAnnouncedOnce) {
  Installation site;
  site.set("ZEPHRAN_PATHTYPE", "");
  const Outcome outcome = site.run([] {
    // Both calls answer 1, but the message is printed by the first alone. The other switch is not
    // set, and prints nothing.
    EXPECT_EQ(Nyx_InstanceTypeProject_PathTypeMappingSuppressed(), 1);
    EXPECT_EQ(Nyx_InstanceTypeProject_PathTypeMappingSuppressed(), 1);
    EXPECT_EQ(Nyx_InstanceTypeProject_RoleAndCategoryReplaced(), 0);
  });
  EXPECT_EQ(outcome.output, " PATH TYPE MAPPING SUPPRESSED \n");
}

}  // namespace
