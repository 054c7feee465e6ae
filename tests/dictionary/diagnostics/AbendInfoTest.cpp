/*
 * Checks the store of recent events, which is written either to a log file or into a report of
 * limited size. The tests overfill it to see which events are dropped and which text is cut, and
 * try a log that cannot be opened.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"
#include "tests/support/process/Installation.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The log after 102 events, of which the first `persistent` are so.
std::string logAfterOverflow(Installation& site, int persistent) {
  const std::string directory = "log" + std::to_string(persistent);
  // Creates the directory and puts a second file in it; its name sorts after that of the log,
  // which is therefore at index 0.
  site.write(directory + "/zzz", "");
  site.run([&] {
    NyxDicAbendInfo info;
    for (int i = 1; i <= 102; ++i) info.AddAbendInfo("e" + mq::string_algo::toString(i), i <= persistent);
    // An empty text adds no event; the result shows that 100 of the 102 are held.
    EXPECT_EQ(info.AddAbendInfo("", true), 100);
    info.DumpLogFile(directory.c_str());
  });
  return site.read(site.files(directory).at(0));
}

TEST(AbendInfo, PersistentEventsGoLast) {
  Installation site;
  const std::string fewPersistent = logAfterOverflow(site, 2);
  // With e1 and e2 persistent, the two oldest others, e3 and e4, make room. When every event is
  // persistent, the oldest go instead, so that log starts at e3.
  EXPECT_THAT(fewPersistent, StartsWith("[1] e1\n[2] e2\n[5] e5\n"));
  EXPECT_THAT(fewPersistent, EndsWith("[102] e102\n"));
  EXPECT_THAT(logAfterOverflow(site, 102), StartsWith("[3] e3\n[4] e4\n"));
}

TEST(AbendInfo, TheReportHoldsTheNewestEventsThatFit) {
  Installation site;
  site.write("QAVPLMDictionarySettings.txt", "AbendInfoSize=250");
  site.set("QAVTemp", "");
  site.run([] {
    NyxDicAbendInfo info;
    for (const std::string& text : {std::string("short"), std::string(90, 'a'), std::string(500, 'b')}) {
      info.AddAbendInfo(text.c_str(), false);
    }
    char* report = info.Dump();
    EXPECT_THAT(report, StartsWith("\nLog file='QAVPLMDictionary_"));
    // The newest event alone is too long, so it is cut to 130 characters and the two older ones
    // are left out.
    EXPECT_THAT(report, EndsWith(".log'\n" + std::string(130, 'b')));
    // The caller owns the report and releases it with free().
    std::free(report);
  });
  EXPECT_THAT(site.files("."), testing::Not(testing::Contains(EndsWith(".log"))));
}

TEST(AbendInfo, ALogThatCannotBeOpenedIsAnErrorLine) {
  const Outcome outcome = Installation().run([] { NyxDicAbendInfo().DumpLogFile("missing"); });
  EXPECT_THAT(outcome.errors, HasSubstr("QAVFOpen ('missing/QAVPLMDictionary_"));
}

}  // namespace
