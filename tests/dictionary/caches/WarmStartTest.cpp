/*
 * Checks how a process starts from the metadata cache that an earlier one built from the server's
 * stream, and what it does when that cache is incomplete, damaged or of another id. Most tests
 * first run a process that writes the cache, then change its files, and then run further processes
 * that start from it. An interactive process begins with the starter stream and loads further
 * packages on demand or when idle, whereas a batch process loads the entire cache at once. Tests
 * therefore call becomeInteractive before the start, and look at the loaded packages to see which
 * way was taken.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/host/QAVApplication.h"
#include "tests/dictionary/caches/CacheFixture.h"

namespace {

// Leaves a sound cache of server S and id 1 on disk. It is built in a run of its own, so later
// runs find the files but none of the packages in memory.
void buildShopCache(CachingSite& site) {
  EXPECT_EQ(site.run([] { EXPECT_EQ(startFromServer("1"), S_OK); }).errors, "");
}

TEST(WarmStart, OfAnInteractiveProcessLoadsOnDemandAndLearnsWhatItsLoginNeeds) {
  CachingSite site;
  buildShopCache(site);
  EXPECT_THAT(site.cachedFiles(),
              UnorderedElementsAre("S_1.index", "S_1.starter_stream", "S_1.complete_stream",
                                   "S_1.metadata_cache/Base.metadata", "S_1.metadata_cache/Shop.metadata",
                                   "S_1.metadata_cache/Z.metadata", "S_1.metadata_cache/ExchangeScope.meth",
                                   "S_1.metadata_cache/ExportScope.meth", "S_1.metadata_cache/OpenScope.meth"));
  const Outcome first = site.run([] {
    becomeInteractive();
    QAVApplication application;
    // Idle events reach the dictionary through the host's main application. The host is given a
    // plain pointer, so the application must live until the last Notify of the body.
    QAVHost::current().mainApplication = &application;
    ASSERT_EQ(startFromCache("1"), S_OK);
    QAVListValQAVUnicodeString extensions;
    // Answered without loading Shop, which defines the extension: the list of packages further
    // down still holds Base alone.
    EXPECT_EQ(theManager()->GetUsableExtensionNamesForType("Screw", extensions), S_OK);
    EXPECT_THAT(textsOf(extensions), ElementsAre("Stocked"));
    EXPECT_FALSE(canGetClass("Unknown"));
    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));

    EXPECT_TRUE(canGetClass("Screw"));
    EXPECT_TRUE(simpleNamed("Screw", "Mass"));
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop"));

    // Idle time does two things: it loads the rest of the cache, here Z, and it rewrites the
    // starter stream for the next start.
    application.Notify(QAVSubscribeIdle);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
    EXPECT_TRUE(theDictionary().isCacheCompletelyLoaded());
    EXPECT_EQ(theDictionary().loadTheEntireCache(), S_FALSE);
  });
  EXPECT_EQ(first.errors, "");
  // Shop is now there from the start because the first process asked for it. Z is not, since it
  // was loaded by the idle event and not by a lookup, and so it still has to be fetched.
  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop"));
    EXPECT_EQ(theManager()->LoadModelerFromCache("Z"), S_OK);
    EXPECT_TRUE(classNamed("Note"));
  });
}

TEST(WarmStart, OfAHostThatTurnsOutToBeABatchToolLoadsTheEntireCache) {
  CachingSite site;
  buildShopCache(site);
  for (const std::string application : {"QavUtil", "Editor"}) {
    site.run([&] {
      theManager()->SetServerIdForCache("S");
      // Sets the id without loading anything, so that the load is left to the first access that
      // finds a reason for it.
      theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
      EXPECT_THAT(loadedPackages(), IsEmpty());
      QAVHost::current().applicationName = application.c_str();
      // Nothing but the application name has changed since the list was empty. The call itself
      // therefore triggers the load: three packages for the batch tool QavUtil, none for Editor.
      EXPECT_EQ(loadedPackages().size(), application == "Editor" ? 0u : 3u);
    });
  }
}

TEST(WarmStart, TakesNoPackageThatAnIdleRewriteCarriedFromTheInstallationsFilesForTheServers) {
  CachingSite site;
  site.package("Extra", R"(<Class Name="Gadget" SuperName="Part"><Simple Name="Colour" Type="String"/></Class>)",
               R"(UseNames="Base")");
  buildShopCache(site);
  // Leaves out the starter stream, which an idle event may rewrite. The other files hold the
  // server's packages and must stay as they were built.
  const auto serverCache = [&] {
    std::map<std::string, std::string> contents;
    for (const std::string& name : site.cachedFiles()) {
      if (name != "S_1.starter_stream") contents[name] = site.read(CachingSite::cached(name));
    }
    return contents;
  };
  const auto built = serverCache();

  // Its idle event writes the package into the starter stream, for the next start of its users.
  site.run([] {
    becomeInteractive();
    QAVApplication application;
    QAVHost::current().mainApplication = &application;
    ASSERT_EQ(startFromCache("1"), S_OK);
    ASSERT_EQ(loadPackages("Extra"), S_OK);
    application.Notify(QAVSubscribeIdle);
  });
  EXPECT_THAT(site.read(site.cached("S_1.starter_stream")), HasSubstr("Gadget"));

  // The next start has it, and then reads the server's stream again, which does not bring it.
  const Outcome again = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    // Extra reached this process through the starter stream and not through a load from its file.
    // That must not stop the server's stream from being accepted, as a package loaded from a file
    // would.
    EXPECT_TRUE(simpleNamed("Gadget", "Colour"));
    EXPECT_EQ(startFromServer("1"), S_OK);
    EXPECT_TRUE(simpleNamed("Gadget", "Mass"));
  });
  EXPECT_EQ(again.errors, "");
  EXPECT_EQ(serverCache(), built);

  for (const bool isInteractive : {false, true}) {
    site.run([&] {
      if (isInteractive) becomeInteractive();
      ASSERT_EQ(startFromCache("1"), S_OK);
      // The cache written from the server's stream has replaced the starter stream, and Extra went
      // with it. Neither the start nor the full load may bring it back.
      EXPECT_FALSE(canGetClass("Gadget"));
      EXPECT_TRUE(canGetClass("Screw"));
      EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
      EXPECT_THAT(loadedPackages(), UnorderedElementsAre("Base", "Shop", "Z"));
    });
  }
}

TEST(WarmStart, AnIdleEventThatHoldsAServersPackageFromElsewhereLeavesTheStarterStreamAsItIs) {
  CachingSite site;
  site.package("Extra", R"(<Class Name="Gadget" SuperName="Screw"/>)", R"(UseNames="Shop")");
  // The installation's files have a "Shop" of their own, which is not the server's.
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"><Simple Name="Local" Type="String"/></Class>)",
               R"(UseNames="Base")");
  buildShopCache(site);
  const std::string starter = site.read(site.cached("S_1.starter_stream"));
  const std::string serversShop = site.read(site.cached("S_1.metadata_cache/Shop.metadata"));

  // Both ways end with the installation's Shop in memory although the cache holds the server's.
  // The first asks for it directly, the second draws it in through the UseNames of Extra.
  const std::pair<const char*, std::function<HRESULT()>> roads[] = {
      {"asked for", [] { return theManager()->LoadPackageFromRunTimeView("Shop"); }},
      {"needed by a package of the installation's", [] { return loadPackages("Extra"); }},
  };
  for (const auto& [road, load] : roads) {
    SCOPED_TRACE(road);
    site.run([&, &load = load] {
      becomeInteractive();
      QAVApplication application;
      QAVHost::current().mainApplication = &application;
      ASSERT_EQ(startFromCache("1"), S_OK);
      ASSERT_EQ(load(), S_OK);
      // Local exists only in the installation's Shop, so this proves that the conflict which the
      // idle event has to notice is really there.
      EXPECT_TRUE(simpleNamed("Screw", "Local"));
      application.Notify(QAVSubscribeIdle);
    });
    // The starter stream is read back as the server's word. Had the idle event written this Shop
    // into it, the next process could no longer tell where the package came from.
    EXPECT_EQ(site.read(site.cached("S_1.starter_stream")), starter);

    // So the next process has none of it for the server's, nor does the cache that it writes from the server's stream.
    const Outcome again = site.run([] {
      becomeInteractive();
      ASSERT_EQ(startFromCache("1"), S_OK);
      EXPECT_EQ(startFromServer("1"), S_OK);
    });
    EXPECT_EQ(again.errors, "");
    EXPECT_EQ(site.read(site.cached("S_1.metadata_cache/Shop.metadata")), serversShop);
    site.run([] {
      ASSERT_EQ(startFromCache("1"), S_OK);
      EXPECT_TRUE(simpleNamed("Screw", "Mass"));
      EXPECT_FALSE(simpleNamed("Screw", "Local"));
    });
  }
}

TEST(WarmStart, FallsBackToTheInstallationsFileOfAPackageThatTheCacheHoldsDamaged) {
  CachingSite site;
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"><Simple Name="Local" Type="String"/></Class>)",
               R"(UseNames="Base")");
  buildShopCache(site);
  const std::string shop = site.cached("S_1.metadata_cache/Shop.metadata");
  const std::string text = site.read(shop);
  // Cuts the package in half. The start does not notice, because the starter stream brings Base
  // alone and Shop is read only when asked for.
  site.write(shop, text.substr(0, text.size() / 2));

  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(loadPackages("Shop"), S_OK);
    // Local is found only in the installation's copy, so it shows which of the two files was
    // loaded.
    EXPECT_TRUE(simpleNamed("Screw", "Local"));
  });
}

TEST(WarmStart, CarriesTheProceduresOfItsPackages) {
  CachingSite site;
  site.copy("examples/installation");
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  // Without the installation's own files, the procedure can come from nowhere but the cache.
  site.remove("metadata");
  site.run([&] {
    theManager()->SetServerIdForCache("S");
    EXPECT_EQ(parseStream(site.read("server.stream")), S_OK);
  });
  // The first process finds the procedure file in the cache and writes it into the starter stream, for the second.
  for (const bool isFirst : {true, false}) {
    const Outcome outcome = site.run([&] {
      becomeInteractive();
      ASSERT_EQ(startFromCache("1"), S_OK);
      // Part is loaded right after the start in the second round only: the first round's starter
      // stream did not have it, and the lookup below put it among the packages that the next one
      // writes.
      EXPECT_EQ(bool(classNamed("Part")), !isFirst);
      EXPECT_TRUE(canGetClass("Part"));
      EXPECT_EQ(theDictionary().buildMetadataStarterStream(true), S_OK);
      EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
      EXPECT_TRUE(
          receive<WEMIDicProcedure>([](auto out) { return theManager()->GetProcedure("CollectDrawings", out); }));
    });
    EXPECT_EQ(outcome.errors, "");
    // Takes the file from the second round, which must then find the procedure in the starter
    // stream.
    site.remove(site.cached("S_1.metadata_cache/ProductScopes.proc"));
  }
}

TEST(WarmStart, LoadsEverythingWithAPackageThatAsksForIt) {
  CachingSite site;
  // Names the package whose load brings in the rest of the cache. Typeless itself refers to none
  // of the others, so their presence afterwards is due to this list.
  site.write("LoadEntireCacheWhenLoadingThesePackages.txt", "Typeless\n");
  site.run([] { EXPECT_EQ(startFromServer("1", shopPackages() + packageText("Typeless")), S_OK); });
  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(loadPackages("Typeless"), S_OK);
    EXPECT_THAT(loadedPackages(), UnorderedElementsAre("Base", "Shop", "Z", "Typeless"));
  });
}

TEST(WarmStart, FallsBackFromStreamsToPackageFiles) {
  CachingSite site;
  buildShopCache(site);
  // A starter stream that is gone is made up for by the package files, whereas one that is there
  // but damaged makes the start fail, as the next test shows.
  site.remove(site.cached("S_1.starter_stream"));
  site.write(site.cached("S_1.complete_stream"), R"(<QAVPLMDictionaryStream><Package Name="Z">)");
  const Outcome outcome = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
    // The complete stream breaks off within Z, so the load reports it and turns to the single
    // package files, which are whole.
    EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
    EXPECT_TRUE(classNamed("Note") && classNamed("Screw"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Failed to open starterFilePath="));
  EXPECT_THAT(outcome.errors, HasSubstr("QAVISAXXMLReader::Parse (...) failed !"));
}

TEST(WarmStart, FromADamagedCacheFailsAndTheServerMendsIt) {
  CachingSite site;
  buildShopCache(site);
  for (const bool isInteractive : {true, false}) {
    // Damages the file that the kind of process reads at its start: the starter stream for an
    // interactive one, the package files for a batch one. The second round works on the cache that
    // the first has mended.
    const std::string file = site.cached(isInteractive ? "S_1.starter_stream" : "S_1.metadata_cache/Z.metadata");
    const std::string whole = site.read(file);
    site.write(file, whole.substr(0, whole.size() / 2));
    const Outcome outcome = site.run([&] {
      if (isInteractive) becomeInteractive();
      EXPECT_EQ(startFromCache("1"), E_FAIL);
      EXPECT_THAT(loadedPackages(), IsEmpty());
      EXPECT_EQ(startFromServer("1"), S_OK);
      EXPECT_TRUE(simpleNamed("Screw", "Mass"));
    });
    EXPECT_THAT(outcome.errors,
                HasSubstr(isInteractive ? "Failure recovery attempt" : "An error occured while parsing"));
    // The server's stream must restore the damaged file to exactly its former text, not merely to
    // something that loads.
    EXPECT_EQ(site.read(file), whole);
  }
}

TEST(WarmStart, ThatCannotGiveAPackageOfItsIndexSaysWhichAndLetsTheNextStartBuildTheCacheAgain) {
  struct Damage {
    bool isInteractive;
    bool isTruncated;
  };
  // A batch process reads every package file at its start, so only one that has gone is left for a lookup to miss.
  for (const Damage damage : {Damage{true, false}, Damage{true, true}, Damage{false, false}}) {
    CachingSite site;
    buildShopCache(site);
    const std::string file = site.cached("S_1.metadata_cache/Shop.metadata");
    if (damage.isTruncated) {
      site.write(file, site.read(file).substr(0, 100));
    } else {
      site.remove(file);
    }
    const auto startAs = [&] {
      if (damage.isInteractive) becomeInteractive();
    };

    const Outcome damaged = site.run([&] {
      startAs();
      QAVApplication application;
      QAVHost::current().mainApplication = &application;
      ASSERT_EQ(startFromCache("1"), S_OK);
      // A name that the index does not know is an ordinary miss and must not cost the cache. Screw
      // is in the index, so failing to load its package does.
      EXPECT_FALSE(canGetClass("Unknown"));
      EXPECT_FALSE(canGetClass("Screw"));
      // Stocked belongs to the same lost Shop. The cache has been given up by then, so this miss
      // adds no further message.
      EXPECT_FALSE(canGetClass("Stocked"));
      // Idle time finds no cache left to complete or to rewrite.
      application.Notify(QAVSubscribeIdle);
      EXPECT_THAT(loadedPackages(), Not(testing::Contains("Shop")));
    });
    // The load names the file, and the cache says what becomes of it.
    EXPECT_THAT(damaged.errors, HasSubstr(damage.isTruncated ? "'" + site.path(file) + "'"
                                                             : "no file Shop.metadata in '" +
                                                                   site.path(site.cached("S_1.metadata_cache")) + "'"));
    EXPECT_THAT(damaged.errors, HasSubstr("could not give Package 'Shop', which its index names"));
    // Nothing for the name that the index does not know, nor for the second miss of the lost package.
    if (!damage.isTruncated) {
      // One line comes from the load, which names the file, and one from the cache, which names
      // the package. A third would mean that a later miss was reported again.
      EXPECT_EQ(std::count(damaged.errors.begin(), damaged.errors.end(), '\n'), 2);
    }
    // Giving up the cache deletes its files, so that the next start fails at once and turns to the
    // server instead of meeting the same gap.
    EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(testing::StartsWith("S_1."))));

    // The cache is built once more, and is sound again.
    for (const bool isRebuilt : {false, true}) {
      // The first round finds no cache and builds it from the server's stream; the second starts
      // from the result and finds Screw again.
      const Outcome next = site.run([&] {
        startAs();
        if (!isRebuilt) {
          EXPECT_EQ(startFromCache("1"), E_FAIL);
          EXPECT_EQ(startFromServer("1"), S_OK);
          return;
        }
        ASSERT_EQ(startFromCache("1"), S_OK);
        EXPECT_TRUE(canGetClass("Screw"));
        EXPECT_FALSE(canGetClass("Unknown"));
      });
      EXPECT_EQ(next.errors, "") << damage.isInteractive << damage.isTruncated << isRebuilt;
    }
  }
}

TEST(WarmStart, ThatCannotGiveAPackageOfItsIndexNamesTheFileThatIsGone) {
  struct Loss {
    const char* file;  ///< Gone before the start, or, for the whole directory, while the process runs.
    const char* line;
  };
  // A package that the lost one needs; a cache that another process has given up and deleted.
  for (const Loss loss : {Loss{"S_1.metadata_cache/Stock.metadata",
                               "Could not load Package 'Stock', used by Package "
                               "'Shop': no file Stock.metadata in '"},
                          Loss{"S_1.metadata_cache",
                               "Could not load Package 'Shop', asked for by the caller: no "
                               "file Shop.metadata in '"}}) {
    CachingSite site;
    // Shop uses Stock, so losing Stock alone is enough to make Shop fail. The message must then
    // name both the file that is gone and the package that needed it.
    const std::string stock = packageText("Stock", R"(<Class Name="Bin"/>)");
    site.run([&] {
      EXPECT_EQ(startFromServer("1", stock + packageText("Shop", R"(<Class Name="Screw"/>)", R"(UseNames="Stock")") +
                                         packageText("Base")),
                S_OK);
    });
    // Compares the text through a string_view, since == on two char pointers would compare
    // addresses.
    const bool isWhileRunning = std::string_view(loss.file) == "S_1.metadata_cache";
    if (!isWhileRunning) site.remove(site.cached(loss.file));
    const Outcome outcome = site.run([&] {
      becomeInteractive();
      ASSERT_EQ(startFromCache("1"), S_OK);
      // Removed after the start, so the process holds an index whose files vanish under it.
      if (isWhileRunning) std::filesystem::remove_all(site.path(site.cached(loss.file)));
      EXPECT_FALSE(canGetClass("Screw"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr(loss.line + site.path(site.cached("S_1.metadata_cache")) + "'"));
    EXPECT_THAT(outcome.errors, HasSubstr("could not give Package 'Shop', which its index names"));
    EXPECT_THAT(site.cachedFiles(), Not(testing::Contains(testing::StartsWith("S_1.metadata_cache"))));
  }
}

TEST(WarmStart, LeavesAloneTheCacheOfAnIndexThatItDidNotReadFromIt) {
  CachingSite site;
  buildShopCache(site);
  const std::vector<std::string> cached = site.cachedFiles();
  // The installation's index names a package that no server has.
  site.package("Local");
  site.write("RTV_Metadata.index", "Widget;C;WidgetModel;T;?;Y;Y;Y;WidgetModeler;I_Widget;N;P;?;-;?;\n");
  const Outcome outcome = site.run([] {
    theManager()->SetServerIdForCache("S");
    // Names the cache of id 1 without starting from it, so the index in memory is the
    // installation's and not the one of that cache.
    theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
    ASSERT_EQ(loadPackages("Local"), S_OK);
    // The record has to be known first. Otherwise the failed lookup would be that of an unknown
    // name and would not test a package that cannot be loaded.
    ASSERT_TRUE(theDictionary().getIndexRecord("Widget"));
    EXPECT_FALSE(canGetClass("Widget"));
  });
  EXPECT_EQ(outcome.errors, "");
  // The lost package is not this cache's fault, so its files must stay, unlike after a miss
  // through its own index.
  EXPECT_EQ(site.cachedFiles(), cached);
}

TEST(WarmStart, ThatHasGivenUpItsCacheLeavesTheNextOneAlone) {
  CachingSite site;
  buildShopCache(site);
  const std::string file = site.cached("S_1.metadata_cache/Shop.metadata");
  site.remove(file);
  site.run([&] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_FALSE(canGetClass("Screw"));
    // Another process builds the cache again, while this one still remembers the file as missing.
    std::filesystem::create_directories(std::filesystem::path(site.path(file)).parent_path());
    std::ofstream(site.path(file)) << "built again";
    // Remembering the miss is what keeps this lookup from giving up the cache a second time, which
    // would delete the file of the other process.
    EXPECT_FALSE(canGetClass("Screw"));
  });
  EXPECT_EQ(site.read(file), "built again");
}

TEST(WarmStart, WithAnIndexThatWasCutShortMissesWhatItLostUntilTheWholeCacheIsLoaded) {
  CachingSite site;
  buildShopCache(site);
  const std::string index = site.read(site.cached("S_1.index"));
  // The text searched for is 8 characters long, so the index now ends right after "Screw;C;". The
  // record keeps its name and kind but has lost the package that it belongs to, and the records
  // after it are gone.
  site.write(site.cached("S_1.index"), index.substr(0, index.find("Screw;C;") + 8));
  const Outcome outcome = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_TRUE(canGetClass("Note"));
    EXPECT_FALSE(canGetClass("Screw"));
    // Loading the packages themselves fills the gap: Screw is found, and the index again knows
    // that Stocked belongs to Shop.
    EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
    EXPECT_TRUE(canGetClass("Screw"));
    EXPECT_EQ(theDictionary().getPackageNameFromIndex("Stocked"), "Shop");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("of IndexRecord 'Screw;C;'"));
}

TEST(WarmStart, OfAnInteractiveProcessWhoseCacheLostItsIndexFailsAndTheServerMendsIt) {
  CachingSite site;
  buildShopCache(site);
  const std::string index = site.cached("S_1.index");
  const std::string whole = site.read(index);
  site.remove(index);
  const Outcome outcome = site.run([] {
    // Without an index an interactive process could not tell which package to load for a name, so
    // the start fails instead of leaving lookups to miss one by one.
    becomeInteractive();
    EXPECT_EQ(startFromCache("1"), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_EQ(startFromServer("1"), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("The metadata cache has lost its index '"));
  EXPECT_EQ(site.read(index), whole);
  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_TRUE(canGetClass("Screw"));
  });
}

TEST(WarmStart, ThatLoadsNothingLeavesTheCacheIdToTheServersStream) {
  CachingSite site;
  site.run([] { EXPECT_EQ(startFromServer("5"), S_OK); });
  const std::string starter = site.cached("S_5.starter_stream");
  // Keeps the first 200 characters of the starter stream, which makes the start from id 5 fail.
  site.write(starter, site.read(starter).substr(0, 200));
  struct Case {
    const char* cacheId;
    const char* serverCacheId;
  };
  // The cache of "5" is damaged, and then gone with the server's next one; there never was one of "6".
  for (const Case& c : {Case{"5", "1"}, Case{"6", "2"}}) {
    site.run([&] {
      becomeInteractive();
      QAVApplication application;
      QAVHost::current().mainApplication = &application;
      EXPECT_EQ(startFromCache(c.cacheId), E_FAIL);
      EXPECT_THAT(loadedPackages(), IsEmpty());
      // Nor is the process taken for one that started from that cache, or from its starter stream.
      QAVListValQAVUnicodeString extensions;
      // The result is not checked, because what counts is that the list stays empty: the names
      // must not come from the index of a cache that was not taken.
      theManager()->GetUsableExtensionNamesForType("Screw", extensions);
      EXPECT_THAT(textsOf(extensions), IsEmpty());
      // Has another id than the failed start. It would be refused if that start had left its own
      // id in force.
      EXPECT_EQ(parseStream(serverStream(c.serverCacheId, shopPackages())), S_OK);
      application.Notify(QAVSubscribeIdle);
    });
    // The dot belongs to the prefix: S_1. does not match the files of an id such as 10, which S_1
    // alone would.
    const std::string prefix = std::string("S_") + c.serverCacheId + ".";
    EXPECT_THAT(site.cachedFiles(), testing::Each(testing::StartsWith(prefix))) << c.cacheId;
    site.run([&] {
      becomeInteractive();
      ASSERT_EQ(startFromCache(c.serverCacheId), S_OK);
      EXPECT_THAT(loadedPackages(), ElementsAre("Base")) << c.cacheId;
      EXPECT_TRUE(canGetClass("Screw"));
    });
  }
}

TEST(WarmStart, ThatFailsLeavesNotItsIndexToTheStartOfAnotherId) {
  CachingSite site;
  site.run([] { EXPECT_EQ(startFromServer("5"), S_OK); });
  // Kept in memory because writing the cache of id 1 removes the files of id 5.
  std::map<std::string, std::string> older;
  for (const std::string& name : site.cachedFiles()) older[name] = site.read(CachingSite::cached(name));
  site.run(
      [] { EXPECT_EQ(startFromServer("1", shopPackages() + packageText("W", R"(<Class Name="Widget"/>)")), S_OK); });
  // Both versions stand side by side, as when a process of the older one writes its cache last; that one is damaged.
  for (const auto& [name, text] : older) site.write(CachingSite::cached(name), text);
  site.write(CachingSite::cached("S_5.starter_stream"), older["S_5.starter_stream"].substr(0, 200));
  site.run([] {
    becomeInteractive();
    EXPECT_EQ(startFromCache("5"), E_FAIL);
    // Widget is in the index of id 1 but not in that of id 5. An index left over from the failed
    // start would make the lookup miss it.
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_TRUE(canGetClass("Widget"));
  });
}

TEST(WarmStart, NeedsAServerACacheAndPermission) {
  CachingSite site;
  buildShopCache(site);
  site.run([] {
    // The cache of id 1 exists, but without a server id it cannot be named, so the load fails.
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("1"), E_FAIL);
    // The last id holds a path. Put after "S_" it would give S_2/../S_1, which leads back to the
    // files of id 1, so it has to be refused as an id.
    for (const char* cacheId : {"", "2", "2/../S_1"}) EXPECT_EQ(startFromCache(cacheId), E_FAIL) << cacheId;
    EXPECT_EQ(startFromCache("1"), S_OK);
  });
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\nIsMetadataCacheEnabled=0\n");
  site.run([] { EXPECT_EQ(startFromCache("1"), E_FAIL); });
}

TEST(WarmStart, FromAnotherCacheIdThanTheOneInForceFailsAndLoadsNothing) {
  CachingSite site;
  buildShopCache(site);
  const Outcome outcome = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
    // A batch tool would load the entire cache.
    QAVHost::current().applicationName = "QavUtil";
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("2"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("metadata CacheId is already set to '1' and therefore cannot be overwritten with '2'"));
}

TEST(WarmStart, OfOneStreamFromAnotherCacheIdThanTheOneInForceFailsAndLoadsNothing) {
  CachingSite site;
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
  // Each cache that is written takes the place of those of other ids: the one of "2" is kept aside meanwhile.
  const std::string cacheOf2 = site.path(CachingSite::cached("S_2.metadata_cache"));
  const std::string keptAside = cacheOf2 + ".kept";
  // Given to rename so that a failure is recorded in it instead of thrown.
  std::error_code ignored;
  for (const char* id : {"2", "1"}) {
    if (std::string(id) == "1") std::filesystem::rename(cacheOf2, keptAside, ignored);
    site.run([id] {
      // Returns a failure here, as one unique stream is no longer built from the server, but it
      // leaves the ids in force. The stream is therefore written by hand below, between opening
      // and closing the cache.
      startFromServer(id);
      NyxDictionary& dictionary = theDictionary();
      ASSERT_EQ(dictionary.openStreamCache(WEMDicCACHETYPE_METADATA), S_OK);
      EXPECT_EQ(dictionary.writeStreamCache(QAVUnicodeString(streamText(packageText("Cached" + std::string(id))))),
                S_OK);
      EXPECT_EQ(dictionary.closeStreamCache(WEMDicCACHETYPE_METADATA), S_OK);
    });
  }
  // Puts the cache of id 2 back beside that of id 1, so the load below is refused for its id and
  // not because there is nothing to read.
  std::filesystem::rename(keptAside, cacheOf2, ignored);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(theManager()->LoadMetadataStreamFromCache("2"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Cached1"));
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("metadata CacheId is already set to '1' and therefore cannot be overwritten with '2'"));
}

TEST(WarmStart, ReadsTheCacheOfOneStreamButCannotBuildIt) {
  CachingSite site;
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(startFromServer("1"), E_FAIL);
    NyxDictionary& dictionary = theDictionary();
    ASSERT_EQ(dictionary.openStreamCache(WEMDicCACHETYPE_METADATA), S_OK);
    EXPECT_EQ(dictionary.writeStreamCache(QAVUnicodeString(streamText(packageText("ByHand")))), S_OK);
    EXPECT_EQ(dictionary.closeStreamCache(WEMDicCACHETYPE_METADATA), S_OK);
    // Writing is possible only between open and close, so this late text fails and does not reach
    // the cache that the next run reads.
    EXPECT_EQ(dictionary.writeStreamCache("late"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("one unique stream is not supported anymore"));
  site.run([] {
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("ByHand"));
  });
}

TEST(WarmStart, OfADeveloperTakesItsIdentityFromTheEnvironment) {
  CachingSite site;
  buildShopCache(site);
  site.set("TST_NYXDIC_ServerId", "S");
  site.set("TST_NYXDIC_MetadataCacheId", "1");
  for (const bool isDeveloper : {false, true}) {
    site.run([&] {
      QAVHost::current().developmentStage = isDeveloper;
      // Nothing in the body names a server or an id, so Screw can be found only through the two
      // variables, and these count only in the development stage.
      EXPECT_EQ(canGetClass("Screw"), isDeveloper);
    });
  }
}

}  // namespace
