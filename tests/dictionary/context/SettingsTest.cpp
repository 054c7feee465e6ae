/*
 * Checks how settings get their values from defaults, the settings file and environment variables.
 * Each test shapes an Installation before its scenario runs, because the values are fixed when
 * settings() is first used and the load switches even earlier. Rejected input shows up twice: as
 * an error line and in the value that the getter then returns.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "platform/host/QAVHost.h"
#include "tests/support/process/Installation.h"

namespace {

using testing::HasSubstr;

constexpr char kSettingsFile[] = "QAVPLMDictionarySettings.txt";

const NyxDicEnvVarMgr& settings() { return NyxDicEnvVarMgr::getInstance(); }

TEST(Settings, AMissingFileIsReportedAndLeavesTheDefaults) {
  Installation site;
  site.remove(kSettingsFile);
  const Outcome outcome = site.run([] {
    EXPECT_TRUE(settings().loadEntireCacheOnceIdle() && settings().cacheNLSValue() && settings().buildCompleteStream());
    EXPECT_TRUE(settings().isMetadataCacheEnabled() && settings().isAdminCacheEnabled());
    EXPECT_FALSE(settings().isIncrementalLoading() || settings().isInteractive());
    EXPECT_EQ(settings().abendInfoSize(), 300);
  });
  // The message names the directory searched, so it must contain the path of this site.
  EXPECT_THAT(outcome.errors, HasSubstr("QAVFindPath('QAVPLMDictionarySettings.txt', '" + site.path() + "') failed !"));
}

TEST(Settings, TheFileIsReadUpToItsFirstBlankLine) {
  Installation site;
  // Spaces and carriage returns around a key or value are dropped, but the case of a key counts:
  // 'cachenlsvalue' is refused and CacheNLSValue keeps its default. The line with a single space
  // counts as blank, so the last setting is not read and loading once idle stays on.
  site.write(kSettingsFile,
             "# Comment\r\n IncrementalLoading = YES \r\ncachenlsvalue=no\nAbendInfoSize=0\nnonsense\n"
             "IsMetadataCacheEnabled=maybe\nIsAdminCacheEnabled=Perhaps\n \nLoadEntireCacheOnceIdle=no\n");
  const Outcome outcome = site.run([] {
    EXPECT_TRUE(settings().isIncrementalLoading() && settings().buildStreamCacheByPackage());
    EXPECT_TRUE(settings().cacheNLSValue() && settings().loadEntireCacheOnceIdle());
    // Both cache switches got an unexpected value, but with different results: 'maybe' leaves the
    // metadata cache on, while 'Perhaps' turns the administration cache off.
    EXPECT_TRUE(settings().isMetadataCacheEnabled());
    EXPECT_FALSE(settings().isAdminCacheEnabled());
    EXPECT_EQ(settings().abendInfoSize(), 300);
  });
  for (const char* message : {"Unable to process setting 'cachenlsvalue=no' read from '", "setting 'AbendInfoSize=0'",
                              "setting 'nonsense'", "Unexpected value 'maybe'", "Unexpected value 'Perhaps'"}) {
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
  // Five refused lines give five messages; the comment line and the text after the blank line add
  // none.
  EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 5);
}

TEST(Settings, TheEnvironmentOverridesTheFile) {
  Installation site;
  site.write(kSettingsFile, "IncrementalLoading=yes\nCacheNLSValue=0");
  site.set("HWO_INCREMENTAL_DICO", "0");
  site.set("NYXDIC_TSTProviderIncrementalLoading", "");
  site.set("NYXDIC_CacheNLSValue", "On");
  site.set("NYXDIC_ProcessDecimalPointInDefaultValue", "no");
  site.set("NYXDIC_ProcessDecimalPointInAuthorizedValues", "ON");
  const Outcome outcome = site.run([] {
    EXPECT_TRUE(settings().isIncrementalLoading());
    // IncrementalLoading=yes in the file alone would turn this on too; with the two variables set,
    // only incremental loading itself remains.
    EXPECT_FALSE(settings().buildStreamCacheByPackage());
    // 'On' is not accepted from the environment, so the 0 from the file stands.
    EXPECT_FALSE(settings().cacheNLSValue());
    EXPECT_FALSE(settings().processDecimalPointInDefaultValue());
    EXPECT_TRUE(settings().processDecimalPointInAuthorizedValues());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Unable to process NYXDIC_CacheNLSValue='On'"));
  EXPECT_THAT(outcome.errors, HasSubstr("Illegal setting: NYXDIC_ProcessDecimalPointInAuthorizedValues='ON'."));
}

TEST(Settings, AreFixedAtFirstUseAndLoadSwitchesAtLoad) {
  Installation site;
  site.set("PWX_RQT_OUT", "results");
  site.set("NYXDIC_LOAD_PACKAGES", "'A; B'");
  site.run([] {
    // The host name and the variables below must be set before the first settings() call, which
    // fixes the values.
    QAVHost::current().applicationName = "Viewer";
    setenv("NYXDIC_BUILDTIME", "", true);
    setenv("NyxDebugName", "Bolt", true);
    EXPECT_TRUE(settings().isBuildTime() && settings().isInteractive() && settings().isTestToolMode());
    EXPECT_EQ(settings().applicationName(), "VIEWER");
    EXPECT_EQ(settings().outputDirectory(), "results");
    unsetenv("NYXDIC_BUILDTIME");
    // Removing the variable changes nothing, because the value was taken at first use.
    EXPECT_TRUE(settings().isBuildTime());
    // The name was set after the library had loaded, which is too late for a load switch.
    EXPECT_EQ(NyxDicLoadSwitches::get().debugName, "");
    // The quotes and the space after the semicolon are not part of the package names.
    EXPECT_EQ(NyxDicLoadSwitches::get().loadPackages.toString(), "[A,B]");
  });
}

}  // namespace
