/*
 * Runs a few timers, then matches the whole error text, so the order and number of lines count.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "tests/support/process/Installation.h"

namespace {

TEST(Profiling, DumpsTheTimersThatRan) {
  const Outcome outcome = Installation().run([] {
    NyxDicProfiling::StepIn("twice");
    // Two starts and one stop still count as two calls.
    NyxDicProfiling::StepIn("twice");
    NyxDicProfiling::StepOut("twice");
    { NYX_TIMED_IF(true, "scope"); }
    { NYX_TIMED_IF(false, "untimed"); }
    // Timers come out by label, not by start, and without the untimed one. Their counts are
    // cleared, so the next dump shows zero.
    NyxDicProfiling::DumpAll("all");
    NyxDicProfiling::Dump("scope", "one");
    // The timers themselves are dropped, hence the message from StepOut.
    NyxDicProfiling::ResetAll();
    NyxDicProfiling::StepOut("twice");
  });
  EXPECT_THAT(outcome.errors,
              testing::MatchesRegex("... PERFO ... TimerLabel=scope, called: 1;[^\n]*::TestBody'\n"
                                    "... PERFO ... TimerLabel=twice, called: 2;[^\n]*'all'\n"
                                    "... PERFO ... TimerLabel=scope, called: 0; CPU=0; Elapsed=0; Avg.CPU=0; "
                                    "Avg.Elapsed=0;  - iCaller='one'\n"
                                    "NyxDicProfiling::StepOut- ... INFO ... Timer 'twice' was not found.\n"));
}

}  // namespace
