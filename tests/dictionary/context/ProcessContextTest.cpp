/*
 * Checks the state that the dictionary library keeps while a process lives: one shared manager,
 * the login and exit phases, and the lines held for a crash report. Each test prepares an
 * Installation, lets it run a scenario and then looks at the text the scenario wrote. Order
 * matters inside a scenario, because an idle notification and exit_flush() change what
 * NyxDicData::env() reports to later calls.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "platform/host/QAVApplication.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVAbendInfo.h"
#include "tests/support/process/Installation.h"

namespace {

using testing::HasSubstr;

TEST(ProcessContext, HandsOutOneDictionaryUntilTheExit) {
  const Outcome outcome = Installation().run([] {
    EXPECT_FALSE(NyxDicData::env().isDictionaryValid());
    WEMIDicMgr_var first;
    WEMIDicMgr_var second;
    ASSERT_EQ(GetWEMIDicMgr(first), S_OK);
    ASSERT_EQ(GetWEMIDicMgr(second), S_OK);
    EXPECT_TRUE(first && first == second);
    // The cast gives the null pointer the type that selects the overload with a raw out parameter.
    EXPECT_EQ(GetWEMIDicMgr(static_cast<WEMIDicMgr**>(nullptr)), E_INVALIDARG);

    EXPECT_EQ(exit_flush(7), 7);
    EXPECT_TRUE(NyxDicData::env().isExitTime());
    // `second` still holds the manager here, so the failing call must also clear it.
    EXPECT_EQ(GetWEMIDicMgr(second), E_FAIL);
    EXPECT_FALSE(second);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("getDictionary() failed !"));
  EXPECT_THAT(outcome.errors, HasSubstr("rc=E_FAIL"));
}

TEST(ProcessContext, TheFirstIdleNotificationEndsTheLogin) {
  Installation site;
  site.set("NYXDIC_PerfoTimer");
  const Outcome outcome = site.run([] {
    QAVApplication application;
    QAVHost::current().mainApplication = &application;
    WEMIDicMgr_var manager;
    GetWEMIDicMgr(manager);
    EXPECT_TRUE(NyxDicData::env().isLoginTime());
    application.Notify(QAVSubscribeIdle);
    EXPECT_FALSE(NyxDicData::env().isLoginTime());
    // Makes the second of the two calls that the timer line below counts.
    GetWEMIDicMgr(manager);
    application.Notify(QAVSubscribeIdle);
  });
  const std::string idleLine = "TimerLabel=From_SubscribeIdle_To_OnIdleCB, called: 1;";
  EXPECT_THAT(outcome.errors, HasSubstr(idleLine));
  // Equal first and last positions mean one occurrence, so the second idle notification added no
  // line.
  EXPECT_EQ(outcome.errors.find(idleLine), outcome.errors.rfind(idleLine));
  EXPECT_THAT(outcome.errors, HasSubstr("TimerLabel=GetWEMIDicMgr_byStream(), called: 2;"));
}

TEST(ProcessContext, AFailedAdministrationLoadStillGivesTheManager) {
  const Outcome outcome = Installation().run([] {
    QAVRef<WEMIDicMgr> manager;
    // The result reports the failed load, yet the reference is filled; only the QAVUnicodeString
    // overload below leaves it empty.
    EXPECT_TRUE(FAILED(GetWEMIDicMgr(QAVString("None"), manager.out())));
    EXPECT_TRUE(manager);
    EXPECT_TRUE(FAILED(GetWEMIDicMgr("None", "dir", manager.out())));
    EXPECT_TRUE(manager);
    EXPECT_EQ(GetWEMIDicMgr(QAVUnicodeString("None"), manager.out()), E_FAIL);
    EXPECT_FALSE(manager);
  });
  EXPECT_THAT(outcome.output, HasSubstr("- *** ERROR *** WEMIDicMgr::LoadAdmin(None) failed\n"));
  EXPECT_THAT(outcome.output, HasSubstr("- *** ERROR *** WEMIDicMgr::LoadAdminFromDir(None,dir) failed\n"));
}

TEST(ProcessContext, EveryErrorLineAndNoOtherReachesTheCrashReport) {
  Installation site;
  site.write("QAVPLMDictionarySettings.txt", "AbendInfoSize=2000");
  // Level 0 traces must be on, or the absence of "in between" from the report would prove nothing.
  site.set("NYXDIC_EnableTraces");
  site.run([] {
    NyxDicData::env().getDictionary();
    NyxDicTrace error(NYX_HERE);
    NYX_TRACE(0, "in between");
    error << _ERROR << "outer";
    error.flush();
    const std::string report = QAVAbendInfo::CrashReport();
    EXPECT_THAT(report, HasSubstr(".log'\n*** ERROR *** - outer"));
    EXPECT_THAT(report, testing::Not(HasSubstr("in between")));
  });
}

}  // namespace
