/*
 * Checks what parsing a dictionary stream does to the loaded packages and to the cache on disk,
 * both when it succeeds and when it fails. A test prepares an installation as a Site, or as a
 * CachingSite where cache files matter, and hands a body to run, which stands for one process.
 * Checks inside the body look at the packages in memory; checks after it look at the collected
 * error text and the files left behind. Successive runs on one site meet through those files, so a
 * later run shows what an earlier one really wrote, and the order of the runs is part of the test.
 */
#include <functional>
#include <map>

#include "tests/dictionary/caches/CacheFixture.h"

namespace {

TEST(DictionaryStream, LoadsPackagesInAnyOrderAndPassesOverThoseItMust) {
  Site site;
  site.package("Old", R"(<Class Name="Kept"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Old"), S_OK);
    // "Old" is loaded already, and "Z" stands in this text twice, the first time within
    // shopPackages. The extra copy of either carries a class Lost, which would turn up if that
    // copy were read in place of, or on top of, the first.
    ASSERT_EQ(parseStream(streamText(
                  R"(<NewTyping IsActive="Yes"/>)" + shopPackages() +
                  packageText("Old", R"(<IsXMLUnsafe/><CacheId>no</CacheId><NewTyping/><Class Name="Lost"/>)") +
                  packageText("Z", R"(<Class Name="Lost"/>)") + packageText("PLMGlobalFunctions") +
                  packageText("Odd", R"(<IsXMLUnsafe/><Class Name="Tool" SuperName="Part" Discipline="Yes"/>)",
                              R"(UseNames="Base")"))),
              S_OK);
    // The new packages are listed in stream order, Shop ahead of the Base that it builds on.
    // PLMGlobalFunctions is in the stream too, but is not loaded from it.
    EXPECT_THAT(loadedPackages(), ElementsAre("Old", "Shop", "Base", "Z", "Odd"));
    // Mass belongs to Part in Base, and Screw inherits it. Finding it on Screw shows that a
    // reference to a package further down the stream was resolved.
    EXPECT_TRUE(simpleNamed("Screw", "Mass"));
    EXPECT_FALSE(classNamed("Lost"));
    EXPECT_TRUE(theManager()->IsNewTypingActive());
    EXPECT_TRUE(theDictionary().getDiscipline("Tool"));
    EXPECT_THAT(cacheTextOf(packageNamed("Odd").get()), HasSubstr("IsXMLUnsafe"));
    EXPECT_EQ(theDictionary().getMetadataStreamCacheName(), "");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DictionaryStream, ThatFailsLeavesNothingBehind) {
  Site site;
  site.package("Old");
  site.run([] {
    ASSERT_EQ(loadPackages("Old"), S_OK);
    // The streams are parsed one after another in the same run, so whatever one failure leaves
    // behind is still there for the next. Each begins with the sound packages of shopPackages: if
    // a failure kept what it had read before the fault, the list would be Old, Shop, Base, Z
    // instead of Old.
    for (const std::string& faulty : {
             streamText(shopPackages() + packageText("Bad", R"(<Class Name="B" SuperName="Nowhere"/>)")),
             streamText(shopPackages() +
                        packageText("Bad", R"(<Class Name="B" SuperName="Nowhere"><Unknown/></Class>)")),
             streamText(shopPackages() + R"(<Package Name="Bad"><Class Name="B" SuperName="Nowhere">)"),
             "<QAVPLMDictionaryStream>" + shopPackages(),
             // These fail once the references are resolved.
             streamText(shopPackages() + packageText("Bad", R"(<Class Name="B" Discipline="Yes"/>)")),
             streamText(shopPackages() + packageText("Bad")) + "<Stray/>",
         }) {
      EXPECT_TRUE(FAILED(parseStream(faulty))) << faulty;
      EXPECT_THAT(loadedPackages(), ElementsAre("Old")) << faulty;
    }
    // Uses the names Bad and B of the failed streams again. A leftover package Bad would have this
    // one passed over as already loaded, and B would then have no discipline. The superclass is
    // what the failing variant with a discipline lacked.
    EXPECT_EQ(parseStream(streamText(shopPackages() +
                                     packageText("Bad", R"(<Class Name="B" SuperName="Part" Discipline="Yes"/>)"))),
              S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Old", "Shop", "Base", "Z", "Bad"));
    EXPECT_TRUE(simpleNamed("Screw", "Mass"));
    EXPECT_TRUE(theDictionary().getDiscipline("B"));
    EXPECT_TRUE(isPublished("Part"));
  });
}

TEST(DictionaryStream, WhoseCacheCannotBeWrittenStaysLoadedAndPublished) {
  CachingSite site;
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
  const Outcome outcome = site.run([] {
    // Here E_FAIL speaks of the cache alone. Unlike after a faulty stream, the packages stay
    // loaded and published, so a caller must not read the result as "nothing was loaded".
    EXPECT_EQ(startFromServer("1"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Shop", "Base", "Z"));
    EXPECT_TRUE(isPublished("Part"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("building metadata cache uning one unique stream is not supported anymore !"));
}

TEST(DictionaryStream, WhoseCacheIdIsRefusedFailsLoadsNothingAndLeavesEveryCacheAsItWas) {
  CachingSite site;
  // Maps file names to whole texts, so that comparing two snapshots notices a file that was added,
  // removed or rewritten.
  const auto cacheContents = [&] {
    std::map<std::string, std::string> contents;
    for (const std::string& name : site.cachedFiles()) contents[name] = site.read(CachingSite::cached(name));
    return contents;
  };
  const std::string base = packageText("Base", R"(<Class Name="Part"/>)");
  const std::string z = packageText("Z", R"(<Class Name="Note"/>)");
  const Outcome outcome = site.run([&] {
    ASSERT_EQ(startFromServer("1", base), S_OK);
    const auto before = cacheContents();
    // Guards the comparisons below: two empty snapshots would be equal as well and prove nothing.
    ASSERT_THAT(before, testing::Contains(testing::Key("S_1.index")));
    // The id may also come after the packages.
    for (const std::string& stream : {serverStream("2", z), streamText(z + "<CacheId>2</CacheId>")}) {
      // Id 1 came into force with the first stream. A stream of id 2 is refused as a whole, so its
      // package Z must not stay loaded even where it was read before the id.
      EXPECT_EQ(parseStream(stream), E_FAIL) << stream;
      EXPECT_THAT(loadedPackages(), ElementsAre("Base")) << stream;
      EXPECT_EQ(cacheContents(), before) << stream;
    }
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("metadata CacheId is already set to '1' and therefore cannot be overwritten with '2'"));

  // Repeats the refusal in a process that got its id from the cache instead of from a stream.
  site.run([&] {
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
    EXPECT_EQ(parseStream(serverStream("2", z)), E_FAIL);
    // The id in force is still taken, after one that was refused.
    EXPECT_EQ(parseStream(serverStream("1", z)), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Z"));
  });
  // Z can come from nowhere but the cache here, which shows that the stream of the id in force was
  // also written to disk.
  site.run([] {
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Z"));
  });
}

TEST(DictionaryStream, ThatFailsLeavesTheCacheIdAsItWasAndTheCorrectedOneIsCachedUnderItsOwn) {
  CachingSite site;
  // Both streams name id 7 before their fault: the first lacks its closing tag, the second has a
  // superclass that does not exist.
  const std::string faulty[] = {
      "<QAVPLMDictionaryStream><CacheId>7</CacheId>" + shopPackages(),
      serverStream("7", shopPackages() + packageText("Bad", R"(<Class Name="B" SuperName="Nowhere"/>)")),
  };
  site.run([&] {
    // parseStream does not name a server, so the test does. Server id and cache id together give
    // the file names, as in S_8.index.
    theManager()->SetServerIdForCache("S");
    for (const std::string& stream : faulty) {
      EXPECT_EQ(parseStream(stream), E_FAIL) << stream;
      EXPECT_THAT(loadedPackages(), IsEmpty()) << stream;
    }
    // Succeeds only if the failures took back their id: with 7 still in force, 8 would be refused
    // like any second id.
    EXPECT_EQ(parseStream(serverStream("8", shopPackages())), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Shop", "Base", "Z"));
  });
  EXPECT_THAT(site.cachedFiles(), testing::Contains("S_8.index"));
  EXPECT_THAT(site.cachedFiles(), testing::Each(Not(testing::StartsWith("S_7"))));
  site.run([] {
    ASSERT_EQ(startFromCache("8"), S_OK);
    EXPECT_THAT(loadedPackages(), UnorderedElementsAre("Shop", "Base", "Z"));
  });
}

TEST(DictionaryStream, WritesNoCacheThatWouldHoldAPackageLoadedBeforeItAsTheServers) {
  CachingSite site;
  // This Base has Local where the server's has Mass, so looking either up on Screw, which inherits
  // from Part, tells which Base is loaded.
  site.package("Base", R"(<Class Name="Part"><Simple Name="Local" Type="String"/></Class>)");
  site.package("Aside");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    // The stream's Base gives way to the one from the file. A cache written now would hand that
    // one out as the server's, hence the failure, although Shop and Z are loaded.
    EXPECT_EQ(startFromServer("1"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Shop", "Z"));
    EXPECT_TRUE(simpleNamed("Screw", "Local"));
    // Trying again changes nothing, and blames only what is not the server's.
    EXPECT_EQ(startFromServer("1"), E_FAIL);
  });
  const std::string passedOver = "Package 'Base' of the stream was passed over";
  EXPECT_THAT(outcome.errors, HasSubstr(passedOver));
  // The first and last places of the text differ only if it occurs at least twice, once for each
  // attempt. A single report would give the same place both times.
  EXPECT_NE(outcome.errors.find(passedOver), outcome.errors.rfind(passedOver));
  EXPECT_THAT(outcome.errors, Not(HasSubstr("Package 'Shop'")));
  EXPECT_THAT(site.cachedFiles(), IsEmpty());

  // The next start reads the server, whose cache then gives its own package.
  site.run([] {
    EXPECT_EQ(startFromCache("1"), E_FAIL);
    EXPECT_EQ(startFromServer("1"), S_OK);
  });
  site.run([] {
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_TRUE(simpleNamed("Screw", "Mass"));
  });

  // What came from the server's cache is the server's, and the stream may pass it over.
  const auto cachedTexts = [&] {
    std::map<std::string, std::string> texts;
    for (const std::string& name : site.cachedFiles()) texts[name] = site.read(CachingSite::cached(name));
    return texts;
  };
  // With this file gone, its return after the next run proves that the cache was written again.
  site.remove(site.cached("S_1.complete_stream"));
  const Outcome again = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    ASSERT_THAT(loadedPackages(), ElementsAre("Base"));
    EXPECT_EQ(startFromServer("1"), S_OK);
  });
  EXPECT_EQ(again.errors, "");
  EXPECT_THAT(cachedTexts(), testing::Contains(testing::Key("S_1.complete_stream")));

  // A package from elsewhere is no more the server's when the stream does not bring it.
  const auto before = cachedTexts();
  // Aside comes from a file of the installation and is not in the stream, so the cache could not
  // tell it from the server's packages. The write is refused and the old cache stays, while the
  // packages remain usable in this process.
  const Outcome aside = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    ASSERT_EQ(loadPackages("Aside"), S_OK);
    EXPECT_EQ(startFromServer("1"), E_FAIL);
    EXPECT_TRUE(packageNamed("Aside") && classNamed("Screw"));
  });
  EXPECT_THAT(aside.errors, HasSubstr("Package 'Aside' came neither from a stream nor from the cache"));
  EXPECT_THAT(aside.errors, Not(HasSubstr("Package 'Base'")));
  EXPECT_EQ(cachedTexts(), before);
}

TEST(DictionaryStream, AfterALoadThatFailedWritesTheCacheThatAFreshProcessWrites) {
  CachingSite site;
  site.copy("examples/installation");
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  // One resource package that the server sends too, and one that it does not.
  site.write("ListDictionaryResources.txt", "PLMGlobalFunctions\nFoundation\n");
  // The complete stream gives the behaviour packages in the order in which the process read them.
  const auto cacheContents = [&] {
    std::map<std::string, std::string> contents;
    for (const std::string& name : site.cachedFiles()) {
      const std::string text = site.read(CachingSite::cached(name));
      // Finds the first behaviour package by its attribute and steps back to the bracket that
      // opens its tag. In the text <A/><B xmlns="PLMDictionary the attribute is found at 6 and the
      // bracket at 4, so <A/> is kept.
      const std::size_t behaviour = text.rfind('<', text.find(" xmlns=\"PLMDictionary"));
      contents[name] = name == "S_1.complete_stream" ? text.substr(0, behaviour) : text;
    }
    return contents;
  };
  const auto parseServerStream = [&] {
    theManager()->SetServerIdForCache("S");
    return parseStream(site.read("server.stream"));
  };
  EXPECT_EQ(site.run([&] { EXPECT_EQ(parseServerStream(), S_OK); }).errors, "");
  const auto fresh = cacheContents();
  EXPECT_THAT(fresh, testing::Contains(testing::Key("S_1.metadata_cache/Products.metadata")));

  // Each would leave the resource packages of the installation loaded from their files, in the place of the server's.
  const std::pair<const char*, std::function<HRESULT()>> failures[] = {
      {"a package without a file", [] { return loadPackages("Nope"); }},
      {"a procedure file", [] { return loadPackages("ProductScopes.proc"); }},
      {"a directory without the package",
       [] {
         const QAVString directory = "metadata";
         const QAVString name = "Nope";
         return theManager()->LoadPackageFromDir(&directory, &name, WEMDicPERSISTENT_XML, 0);
       }},
  };
  for (const auto& [road, fail] : failures) {
    SCOPED_TRACE(road);
    site.remove(CachingSite::cached(""));
    // A structured binding cannot be captured by a plain [&] before C++20, so fail is captured
    // through a reference of its own.
    site.run([&, &fail = fail] {
      EXPECT_EQ(fail(), E_FAIL);
      EXPECT_THAT(loadedPackages(), IsEmpty());
      EXPECT_EQ(parseServerStream(), S_OK);
      // Fails once more with the server's packages loaded, so the comparison below covers a
      // failure on either side of the stream.
      EXPECT_EQ(fail(), E_FAIL);
      EXPECT_TRUE(canGetClass("Bicycle"));
    });
    EXPECT_EQ(cacheContents(), fresh);

    // A batch start, and an interactive one that then reads the server's stream again.
    for (const bool isInteractive : {false, true}) {
      const Outcome next = site.run([&] {
        if (isInteractive) becomeInteractive();
        ASSERT_EQ(startFromCache("1"), S_OK);
        if (isInteractive) {
          EXPECT_EQ(parseServerStream(), S_OK);
        }
        EXPECT_TRUE(canGetClass("Bicycle"));
        EXPECT_FALSE(packageNamed("PLMGlobalFunctions"));
      });
      EXPECT_EQ(next.errors, "") << isInteractive;
    }
  }
}

TEST(DictionaryStream, WithoutAServerIdNamesNoCacheSoARefusedCacheIdFailsNothing) {
  CachingSite site;
  const Outcome outcome = site.run([] {
    struct Case {
      const char* cacheId;
      const char* package;
    };
    // The first is taken; then another one than that in force, and one that no cache file could be named after.
    for (const Case& c : {Case{"1", "Base"}, Case{"2", "Z"}, Case{"B_3", "Note"}}) {
      // The same refusal fails the stream once a server id is set. Without one there is no cache
      // to mix up, so the id is reported and the packages are loaded all the same.
      EXPECT_EQ(parseStream(serverStream(c.cacheId, packageText(c.package))), S_OK) << c.cacheId;
    }
    EXPECT_THAT(loadedPackages(), ElementsAre("Base", "Z", "Note"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("CacheId is already set to '1' and therefore cannot be overwritten with '2'"));
  EXPECT_THAT(outcome.errors, HasSubstr("'CacheId' 'B_3' holds '_'"));
  EXPECT_THAT(site.cachedFiles(), IsEmpty());
}

TEST(DictionaryStream, TakesTheCacheIdFromItsOwnElementOnly) {
  Site site;
  const Outcome outcome = site.run([] {
    EXPECT_EQ(parseStream(streamText("<CacheId/>" + packageText("P", "stray text"))), S_OK);
    EXPECT_EQ(theDictionary().getMetadataStreamCacheName(), "");
    // White space around the id is dropped and the entity is decoded, which leaves 12&34.
    EXPECT_EQ(parseStream(streamText("<CacheId>\n\t 12&amp;34 </CacheId>")), S_OK);
    EXPECT_EQ(theDictionary().getMetadataStreamCacheName(), "12&34");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid value for <CacheId> tag"));
}

TEST(LoadStream, LoadsThePackagesOfATextAndKeepsTheFilesOnlyAfterAFailure) {
  Site site;
  site.set("QAVTemp", site.path("split"));
  const Outcome outcome = site.run([&] {
    const auto load = [](const std::string& text) { return theManager()->LoadStream(QAVUnicodeString(text)); };
    EXPECT_EQ(load(shopPackages()), S_OK);
    EXPECT_THAT(loadedPackages(), UnorderedElementsAre("Shop", "Base", "Z"));
    EXPECT_THAT(site.files("split"), IsEmpty());

    // The three texts fail in turn for want of a package, for a package that is not closed, and
    // for a name that leads out of the directory "split". They match the three messages checked at
    // the end, in that order.
    EXPECT_EQ(load("nothing"), E_FAIL);
    EXPECT_EQ(load(packageText("A") + R"(<Package Name="B">)"), E_FAIL);
    EXPECT_EQ(load(packageText("A") + packageText("../outside")), E_FAIL);
    EXPECT_FALSE(packageNamed("A"));
  });
  // A was split off before the second package of its text failed, so its file is kept although the
  // package is not loaded. The successful load above left no file.
  EXPECT_THAT(site.files("split"), ElementsAre("split/A.metadata"));
  EXPECT_FALSE(site.exists("outside.metadata"));
  for (const char* line : {"No Package was found in Stream", "Missing tag:</Package>", "Could not create temp file"}) {
    EXPECT_THAT(outcome.errors, HasSubstr(line));
  }
}

}  // namespace
