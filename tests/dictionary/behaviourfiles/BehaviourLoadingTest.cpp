/*
 * Loads procedure files (.proc) and method files (.meth) and checks which are read, in what order,
 * how their references bind and what a failure leaves behind. A test first writes its files
 * through a BehaviourSite, then loads them inside site.run, and often compares the errors that the
 * run returns. Reading and binding are separate steps: loadProcedurePackage reads a file, while
 * loadPackages and solvePendingReferences also bind each href, which may cause further files to be
 * read. Hence many tests look at both the result of a load and the state of the next one.
 */
#include <fstream>

#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"
#include "tests/dictionary/behaviourfiles/BehaviourSite.h"

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(BehaviourLoading, SplitsAnHref) {
  // The expected text joins document path, file name, file type and id by bars. The first '#' ends
  // the document, so 'Methods.METH#M#N' has the id 'M#N', and the type is put in lower case. Only
  // a slash before the '#' parts off a directory; a backslash stays in the file name. Without a
  // '#' the whole text serves as every part, which lets a bare id work as a reference.
  const std::pair<const char*, const char*> cases[] = {
      {"Procs.proc#P1", "Procs.proc|Procs.proc|proc|P1"},
      {"dir/sub/Methods.METH#M#N", "dir/sub/Methods.METH|Methods.METH|meth|M#N"},
      {R"(lib\Geo.proc#a/b)", R"(lib\Geo.proc|lib\Geo.proc|proc|a/b)"},
      {"Alone", "Alone|Alone|alone|Alone"},
      {"dir/#", "dir/|||"},
  };
  for (const auto& [href, parts] : cases) {
    const NyxDicXLink link(href);
    QAVUnicodeString document, file, type, id;
    link.getDocumentRelativePath(document);
    link.getFileName(file);
    link.getFileType(type);
    link.getId(id);
    EXPECT_EQ((document + "|" + file + "|" + type + "|" + id).str(), parts);
  }
}

TEST(BehaviourLoading, FollowsReferencesAcrossFilesAndReadsNothingElse) {
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Geo'");
  site.procedures("Geo", R"(<Procedure Name="Area"><Signature href="any/where/Shapes.proc#S"/></Procedure>
                            <Procedure Name="Check"><Signature href="Types.meth#T"/><Note href="a.xml#b"/></Procedure>
                            <Signature id="Back"><Parameter Name="b"/></Signature>)");
  site.procedures("Shapes", R"(<Signature id="S"><Parameter Name="s"/></Signature>
                               <Procedure Name="Round"><Signature href="Geo.proc#Back"/></Procedure>)");
  site.procedures("Unused", "<Procedure Name='Idle'/>");
  site.methods("Types", "<Signature id='T'><Parameter Name='t'/></Signature>");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Types.meth comes first because method files are read before the queued Geo.proc, although it
    // is Geo that refers to it. Shapes.proc comes last, read only for the reference from Area; the
    // directory 'any/where' in that href has no effect.
    EXPECT_EQ(loadedBehaviourFiles(), (Texts{"Types.meth", "Geo.proc", "Shapes.proc"}));
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "s ");
    EXPECT_EQ(parametersOf(procedureNamed("Check")), "t ");
    EXPECT_EQ(parametersOf(procedureNamed("Round")), "b ");
    WEMIDicProcedure* idle = nullptr;
    // S_FALSE tells that no loaded file has such a procedure: nothing refers to Unused.proc, so it
    // was not read.
    EXPECT_EQ(theManager()->GetProcedure("Idle", &idle), S_FALSE);
    // A file that is already loaded gives S_FALSE and is not read again.
    EXPECT_EQ(theDictionary().loadProcedurePackage("Geo.proc"), S_FALSE);
  });
  // The Note that points to 'a.xml#b' must pass silently, as its target is neither a procedure nor
  // a method file.
  EXPECT_EQ(outcome.errors, "");
}

TEST(BehaviourLoading, ADirectoryLoadReadsEveryFileOfTheFirstDirectoryThatHasItsName) {
  BehaviourSite site;
  site.package("P");
  site.procedures("A", "<Procedure Name='First'/>");
  // Neither name counts as a procedure file: one has nothing before the extension, the other ends
  // in something else. The content is no XML, so reading either would be noticed.
  site.write("metadata/procedures/.proc", "not read");
  site.write("metadata/procedures/A.proc.bak", "not read");
  // Hidden by the A.proc of the first directory on the path.
  site.write("second/metadata/procedures/A.proc", "not read");
  site.write("second/metadata/procedures/B.proc",
             site.procedureText("B", "<Procedure Name='First'/><Procedure Name='Second'/>"));
  site.write("third/metadata/procedures/C.proc", site.procedureText("C", "<Procedure Name='Third'/>"));
  // The empty entry between the two semicolons must not end the search, or C.proc would be missed.
  site.set("QAVDictionaryPath", site.path() + ";" + site.path("second") + ";;" + site.path("third"));
  site.run([] {
    ASSERT_EQ(loadWithComments("P"), S_OK);
    EXPECT_EQ(loadedBehaviourFiles(), (Texts{"A.proc", "B.proc", "C.proc"}));
    NyxDicProcedure* first = nullptr;
    ASSERT_EQ(theBehaviour().getProcedure("First", &first), S_OK);
    // B.proc defines First as well, but the file read earlier keeps the name.
    EXPECT_EQ(first->getPackageName(), "A");
    QAVListPtrIUnknown all;
    EXPECT_EQ(theDictionary().GetProcedures(&all), S_OK);
    // First, Second and Third: the second definition of First is not counted.
    EXPECT_EQ(all.Size(), 3);
    // The list hands out references that the caller has to release.
    for (IUnknown* procedure : all) procedure->Release();

    // S_FALSE means that there was nothing left to load. Only after FlushAll does the same call
    // read the files again and return S_OK.
    EXPECT_EQ(theBehaviour().loadProcAndMethFiles(), S_FALSE);
    theBehaviour().FlushAll();
    EXPECT_EQ(theDictionary().GetProcedures(&all), E_FAIL);
    EXPECT_EQ(theBehaviour().loadProcAndMethFiles(), S_OK);
    EXPECT_TRUE(procedureNamed("Second"));
  });
  // Either variable alone keeps a directory load from reading behaviour files. It is unset after
  // its turn, so that the second is tried without the first.
  for (const char* variable : {"NYXDIC_DontLoadAllProcedures", "NYXDIC_ForgetBehaveDictionary"}) {
    site.set(variable);
    site.run([] {
      ASSERT_EQ(loadWithComments("P"), S_OK);
      EXPECT_EQ(loadedBehaviourFiles(), Texts{});
    });
    site.unset(variable);
  }
}

TEST(BehaviourLoading, AFileThatTheFirstLoadCannotReadFailsItAndLeavesNothingLoaded) {
  // A directory load into an empty dictionary reads every procedure file too.
  struct FirstLoad {
    const char* what;
    HRESULT (*load)();
    std::string file;
    std::string text;  ///< Cut before its first "/>", it breaks off.
  };
  // LoadPackage has no row with a .proc file, since it reads such a file only when it is queued or
  // referred to.
  const FirstLoad firstLoads[] = {
      {"LoadPackage", [] { return loadPackages("P"); }, "Bad.meth",
       "<MethodPackage Name='Bad'><MethodType id='M'/></MethodPackage>"},
      {"LoadPackageFromDir", [] { return loadWithComments("P"); }, "Bad.meth",
       "<MethodPackage Name='Bad'><MethodType id='M'/></MethodPackage>"},
      {"LoadPackageFromDir", [] { return loadWithComments("P"); }, "Bad.proc",
       BehaviourSite::procedureText("Bad", "<Procedure Name='X'/>")},
  };
  BehaviourSite site;
  site.package("P");
  for (const FirstLoad& first : firstLoads) {
    SCOPED_TRACE(testing::Message() << first.what << " with " << first.file);
    const std::string path =
        (first.file.ends_with(".meth") ? "metadata/methods/" : "metadata/procedures/") + first.file;
    // Cutting before the first "/>" leaves, for the method file, "<MethodPackage
    // Name='Bad'><MethodType id='M'", which ends inside a tag.
    site.write(path, first.text.substr(0, first.text.find("/>")));
    const Outcome outcome = site.run([&] {
      QAVListValQAVUnicodeString loaded;
      EXPECT_EQ(first.load(), E_FAIL);
      theManager()->GetLoadedPackageNames(loaded);
      // P itself has nothing wrong, yet it must not stay loaded. Otherwise the dictionary would no
      // longer be empty, and the next load would not count as a first one.
      EXPECT_THAT(textsOf(loaded), testing::IsEmpty());

      // Once the file reads, the same load goes as a first load does.
      site.write(path, first.text);
      EXPECT_EQ(first.load(), S_OK);
      EXPECT_EQ(loadedPackages(), Texts{"P"});
      EXPECT_THAT(loadedBehaviourFiles(), Contains(first.file));
    });
    EXPECT_THAT(outcome.errors, HasSubstr("parseXMIDocument failed for " + site.path(path)));
    site.remove(path);
  }
}

TEST(BehaviourLoading, AProcedureFileAndAMethodFileMayShareAName) {
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Tools'");
  // An href without a file name looks in its own file. Both files have an S, but only the one in
  // Tools.proc has a parameter, which tells the two apart.
  site.procedures(
      "Tools",
      "<Procedure Name='Area'><Signature href='S'/></Procedure><Signature id='S'><Parameter Name='p'/></Signature>");
  site.methods(
      "Tools",
      "<MethodType id='Open'><Signature href='S'/><Area href='Tools.proc#Area'/></MethodType><Signature id='S'/>");
  const Outcome outcome = site.run([] {
    // A directory load reads the procedure file first; a load into the empty dictionary reads the method file again.
    ASSERT_EQ(loadWithComments("P"), S_OK);
    // P is the only package, so removing it empties the dictionary and makes the next load a first
    // load again.
    EXPECT_EQ(removePackage("P"), S_OK);
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Packages are told apart by name and extension together; by 'Tools' alone, one file would
    // replace the other.
    EXPECT_EQ(loadedBehaviourFiles(), (Texts{"Tools.proc", "Tools.meth"}));
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "p ");

    NyxDicEmofPackage* methods = nullptr;
    ASSERT_EQ(theBehaviour().getPackage("Tools.meth", methods), S_OK);
    NyxDicEmofElement* open = nullptr;
    ASSERT_EQ(methods->getElementByID("Open", &open), S_OK);
    NyxDicEmofElement* signature = nullptr;
    ASSERT_EQ(open->getPropertyValue("Signature", &signature), S_OK);
    // Open's signature must be the S of the method file, and not the S of the procedure file that
    // was read before it.
    EXPECT_EQ(signature->getOwnedBy(), methods);
    NyxDicEmofElement* area = nullptr;
    ASSERT_EQ(open->getPropertyValue("Area", &area), S_OK);
    EXPECT_EQ(area->getName(), "Area");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(BehaviourLoading, AMissingQueuedFileFailsNoLoadAndStaysQueued) {
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Late;Here'");
  site.procedures("Here", "");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadPackages("P"), S_OK);
    // S_FALSE shows that Late.proc is still in the queue after the load that could not find it.
    EXPECT_EQ(theDictionary().addProcedurePackageToBeLoaded("Late.proc"), S_FALSE);
    std::ofstream("metadata/procedures/Late.proc") << BehaviourSite::procedureText("Late", "");
    EXPECT_EQ(theDictionary().loadPrereqProcedurePackages(), S_OK);
    // Here.proc was read by the first load, past the missing file; Late.proc follows as soon as it
    // exists.
    EXPECT_EQ(loadedBehaviourFiles(), (Texts{"Here.proc", "Late.proc"}));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not find the file 'Late.proc'"));
  EXPECT_EQ(occurrencesOf("loadProcedureFile('Late.proc') failed", outcome.errors), 1);
}

TEST(BehaviourLoading, AQueuedFileThatDoesNotReadIsReadAndReportedOnce) {
  BehaviourSite site;
  site.write("metadata/procedures/Bad.proc", "<ProcedurePackage Name='Bad'><Procedure Name='X'>");
  site.package("P", "", "UseProcedures='Bad'");
  const Outcome outcome = site.run([] {
    // Each round queues Bad.proc anew, and removing P makes the next load a first one. The file
    // does not change in between, so the counts below allow one parse and one report for all
    // rounds.
    for (int round = 0; round < 3; ++round) {
      EXPECT_EQ(loadPackages("P"), S_OK);
      EXPECT_EQ(removePackage("P"), S_OK);
    }
    // Asked for by name, the file still fails, but from what is remembered of it and without
    // another parse.
    EXPECT_EQ(theDictionary().loadProcedurePackage("Bad.proc"), E_FAIL);
    EXPECT_EQ(theDictionary().loadPrereqProcedurePackages(), S_OK);
  });
  EXPECT_EQ(occurrencesOf("Parse failed for ", outcome.errors), 1);
  EXPECT_EQ(occurrencesOf("loadProcedureFile('Bad.proc') failed", outcome.errors), 1);
}

TEST(BehaviourLoading, AGoodFileLoadsAfterABrokenOne) {
  // The files fail at different depths: in the middle of the text, at an unknown property, at an
  // element inside one that was not created, at an unknown root, and at a root that is known but
  // is no package.
  const std::pair<const char*, const char*> cases[] = {
      {"<ProcedurePackage Name='Bad'><Procedure Name='X'><Signature href='BehindTheFault'/>", "Parse failed for "},
      {"<ProcedurePackage Name='Bad'><Procedure Name='X'><Usage/></Procedure></ProcedurePackage>",
       " Could not create the property Usage for X"},
      {"<ProcedurePackage Name='Bad'><Note href='a.xml#b'><Procedure/></Note></ProcedurePackage>",
       " Could not retrieve the current Element from internal stack"},
      {"<Unknown Name='Bad'/>", "->create('Unknown') failed!"},
      {"<PLMDictionaryProcedure Name='Bad'/>", "'PLMDictionaryProcedure' is not a behaviour package"},
  };
  BehaviourSite site;
  // Good.proc has flaws of its own, an unknown attribute and a repeated id. These are reported,
  // but do not fail the file.
  site.procedures(
      "Good",
      "<Procedure Name='Fine' Colour='red'><Signature href='S'/></Procedure><Signature id='S'/><Signature id='S'/>");
  for (const auto& [text, line] : cases) {
    site.write("metadata/procedures/Bad.proc", text);
    const Outcome outcome = site.run([] {
      EXPECT_EQ(theDictionary().loadProcedurePackage("Bad.proc"), E_FAIL);
      EXPECT_EQ(theDictionary().loadProcedurePackage("Good.proc"), S_OK);
      // The reference to 'BehindTheFault' was met before its file broke off. Had it stayed
      // pending, this call would fail.
      EXPECT_EQ(theBehaviour().solvePendingReferences(), S_OK);
      EXPECT_EQ(parametersOf(procedureNamed("Fine")), "");
      EXPECT_FALSE(procedureNamed("Bad"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr(line));
    EXPECT_THAT(outcome.errors, HasSubstr("failed to set Colour='red'"));
    EXPECT_THAT(outcome.errors, HasSubstr("found an already existing object"));
  }
}

TEST(BehaviourLoading, ABrokenCachedFileLeavesItsNamesToTheInstalledOne) {
  BehaviourSite site;
  site.set("NYXDIC_BuildStreamCacheByPackage");
  site.procedures("Geo", "<Procedure Name='Area'><Implementation Language='TLQ'/></Procedure>");
  // The cached copy breaks at Oops, when Area has already been begun. Its claim to the name must
  // be undone, or the installed Area could not take it.
  site.write("copies/Geo.proc",
             "<ProcedurePackage Name='Geo'><Procedure Name='Area'><Oops/></Procedure></ProcedurePackage>");
  site.procedures("Other", "<Procedure Name='Installed'/>");
  site.write("copies/Other.proc", site.procedureText("Other", "<Procedure Name='Cached'/>"));
  site.run([&] {
    theDictionary().packageFinder().setCacheDirectory(site.path("copies").c_str());
    EXPECT_EQ(theDictionary().loadProcedurePackage("Other.proc"), S_OK);
    EXPECT_EQ(theDictionary().loadProcedurePackage("Geo.proc"), S_OK);
    // These two parameters come with the TLQ implementation, which only the installed file has, so
    // they prove which Area was loaded.
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "InputIds OutputIds ");
    // The intact copy of Other.proc shows that the cache directory is tried first; otherwise the
    // broken Geo.proc would not have been met at all.
    EXPECT_TRUE(procedureNamed("Cached"));
    EXPECT_FALSE(procedureNamed("Installed"));
  });
}

TEST(BehaviourLoading, ABrokenFileThatRefersToItselfIsNotReadWithoutEnd) {
  BehaviourSite site;
  // The package is called Other, so even after reading there is no 'Bad.proc' for the reference to
  // find. Looking for it by reading the file again would start the same search over.
  site.write("metadata/procedures/Bad.proc",
             "<ProcedurePackage Name='Other'><Procedure Name='X'><Signature href='Bad.proc#S'/>");
  site.package("P", "", "UseProcedures='Bad'");
  // The file is only queued, and a queued file that does not read does not fail the load.
  const Outcome outcome = site.run([] { EXPECT_EQ(loadPackages("P"), S_OK); });
  EXPECT_EQ(occurrencesOf("Parse failed for ", outcome.errors), 1);
}

TEST(BehaviourLoading, AReferenceThatLeadsNowhereFailsTheLoadThatBroughtItAndNoLaterOne) {
  // The file's own reference fails the load; or a method's reference into the file fails it first, so that the load
  // ends before it tries the file's.
  const std::pair<const char*, const char*> loads[] = {
      {"", "UseProcedures='Bad'"},
      {R"(<Class Name="Box"><Method><RealizeMethodType href="Shapes.meth#Measure"/><ProcedureForUsage>
          <Usage href="Shapes.meth#Area"/><UsedProcedure href="Bad.proc#Missing"/></ProcedureForUsage></Method></Class>)",
       ""},
  };
  BehaviourSite site;
  site.write(
      "metadata/procedures/Bad.proc",
      "<ProcedurePackage Name='Bad'><Procedure Name='X'><Signature href='Nowhere'/></Procedure></ProcedurePackage>");
  site.methods("Shapes", "<MethodType id='Measure'><Usage id='Area'/></MethodType>");
  site.package("Q");
  for (const auto& [content, attributes] : loads) {
    site.package("P", content, attributes);
    const Outcome outcome = site.run([] {
      EXPECT_EQ(loadPackages("P"), E_FAIL);
      // The failed load must drop the reference to 'Nowhere'; left pending, it would fail Q, which
      // has no part in it.
      EXPECT_EQ(loadPackages("Q"), S_OK);
      EXPECT_EQ(theBehaviour().solvePendingReferences(), S_OK);
    });
    EXPECT_THAT(outcome.errors, HasSubstr("getElementByID('Nowhere') did not find any element"));
  }
}

TEST(BehaviourLoading, AFileThatBreaksOffBringsNothingAndAReferenceIntoItFailsTheLoadThatBroughtIt) {
  const char* const broken =
      "<ProcedurePackage Name='Bad'><Procedure Name='X'>\n<Implementation FileLocation='x.KProc'<";
  // From a method of a class, and from another procedure file.
  const std::pair<const char*, const char*> references[] = {
      {R"(<Class Name="Box"><Method><RealizeMethodType href="Shapes.meth#Measure"/><ProcedureForUsage>
          <Usage href="Shapes.meth#Area"/><UsedProcedure href="Bad.proc#X"/></ProcedureForUsage></Method></Class>)",
       ""},
      {"", "UseProcedures='Good'"},
  };
  BehaviourSite site;
  site.write("metadata/procedures/Bad.proc", broken);
  site.procedures("Good", "<Procedure Name='Y'><Signature href='Bad.proc#X'/></Procedure>");
  site.methods("Shapes", "<MethodType id='Measure'><Usage id='Area'/></MethodType>");
  site.package("Q");
  for (const auto& [content, attributes] : references) {
    site.package("P", content, attributes);
    // The file may be found broken by the reference itself, or be known as broken before. Both
    // ways must end in the same result and the same message, although in the second the file is
    // not parsed for the reference.
    for (const bool isReadFirst : {false, true}) {
      const Outcome outcome = site.run([&] {
        if (isReadFirst) {
          EXPECT_EQ(theDictionary().loadProcedurePackage("Bad.proc"), E_FAIL);
        }
        EXPECT_FALSE(procedureNamed("X"));
        EXPECT_EQ(loadPackages("P"), E_FAIL);
        EXPECT_FALSE(procedureNamed("X"));
        EXPECT_THAT(loadedBehaviourFiles(), Not(Contains("Bad.proc")));
        EXPECT_EQ(loadPackages("Q"), S_OK);
      });
      // The line that fails the load says where the file broke off.
      EXPECT_THAT(outcome.errors, ContainsRegex("'Bad\\.proc' could not be read: [^\n]+ "
                                                "location='[^\n]*Bad\\.proc \\[line:2;column:[0-9]+\\]'"));
    }
  }
}

TEST(BehaviourLoading, AReferenceBindsToWhatAHostHasRegisteredInAPackage) {
  BehaviourSite site;
  site.procedures("Geo", "<Procedure Name='Area'><Signature href='P.metadata#S'/></Procedure>");
  const Outcome outcome = site.run([] {
    // P has to be loaded first, as the signature is registered in the package object that this
    // creates.
    ASSERT_EQ(loadText("P", ""), S_OK);
    const auto signature = QAVMakeRef<NyxDicSignature>();
    signature->addPropertyValue("id", "S");
    ASSERT_EQ(theDictionary().findPackage("P")->registerElementWithID(signature.get()), S_OK);
    ASSERT_EQ(loadText("Q", "", "UseProcedures='Geo'"), S_OK);
    // An empty text stands for a signature that was found and has no parameters; a procedure
    // without a usable one gives "fails", as the flush test shows.
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "");

    QAVUnicodeString text;
    EXPECT_EQ(signature->buildCacheBufferOpenTag(text), S_OK);
    // The open tag is left without its closing bracket, so that a caller can decide what follows.
    // The ">" has to be added before the close tag is appended.
    EXPECT_EQ(signature->buildCacheBufferCloseTag(text += ">"), S_OK);
    EXPECT_EQ(text, "<Signature id=\"S\"></Signature>\n");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(BehaviourLoading, AFileNameLeadsIntoASubdirectoryButNeverOut) {
  BehaviourSite site;
  site.write("metadata/procedures/lib/In.proc", site.procedureText("In", ""));
  // This file exists, so the failures below are due to the path and not to a missing file: from
  // procedures/lib, two steps up lead to metadata.
  site.write("metadata/Out.proc", site.procedureText("Out", ""));
  site.set("NYXDIC_BUILDTIME");
  site.run([] {
    EXPECT_EQ(theDictionary().loadProcedurePackage(R"(lib\In.proc)"), S_OK);
    NyxDicEmofPackage* package = nullptr;
    for (const char* name : {R"(..\Out.proc)", "lib/../../Out.proc"}) {
      EXPECT_EQ(theDictionary().getProcedurePackage(name, package), E_FAIL);
    }
    // The backslash was taken as a separator, and the package is known by its file name without
    // the directory.
    EXPECT_EQ(loadedBehaviourFiles(), Texts{"In.proc"});
    EXPECT_THAT(loggedCheckErrors(), testing::Contains(R"(FileNotFound|Parsing Error|..\Out.proc)"));
  });
}

TEST(BehaviourLoading, AMissingMethodPackageHasNoFileReadTwiceAndIsWaitedFor) {
  BehaviourSite site;
  site.package("P");
  // A refers to U before B defines it, so the reference can be bound only after the file has been
  // read. Mark is an unknown attribute, reported at each reading, and its count below gives the
  // number of times the file was read.
  site.methods("Types",
               R"(<MethodType id="A" Mark="1"><Usage href="Types.meth#U"/><Signature href="Late.meth#S"/></MethodType>
                           <MethodType id="B"><Usage id="U"/><Signature href="Late.meth#S"/></MethodType>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(theDictionary().loadPrereqMethodPackages(), S_OK);
    EXPECT_EQ(theBehaviour().solvePendingReferences(), E_FAIL);
    std::ofstream("metadata/methods/Late.meth") << "<MethodPackage Name='Late'><Signature id='S'/></MethodPackage>";
    // The two references to Late.meth outlived the failed call above and are bound now, without
    // being asked for again.
    EXPECT_EQ(theBehaviour().solvePendingReferences(), S_OK);

    NyxDicEmofElement* type = nullptr;
    theBehaviour().packages().front()->getElementByID("A", &type);
    QAVListPtrNyxDicEmofElement bound;
    type->getPropertyValues("Usage", bound);
    type->getPropertyValues("Signature", bound);
    // Both calls append to the same list: one usage and one signature make 2. The usage was bound
    // in the first pass, and a second pass that bound it again would give 3.
    EXPECT_EQ(bound.Size(), 2) << "each reference is bound once";
  });
  EXPECT_EQ(occurrencesOf("failed to set Mark", outcome.errors), 1);
  // One report for each of the two references that wait for the file.
  EXPECT_EQ(occurrencesOf("BehavePackage 'Late.meth' was not found (url='Late.meth#S')", outcome.errors), 2);
}

TEST(BehaviourLoading, AReferenceThatDoesNotBindFailsTheLoad) {
  // The id is missing in the procedure file itself, the id is missing in a package that is loaded,
  // or the package is not there.
  const std::pair<const char*, const char*> cases[] = {
      {"Nothing", "NyxDicEmofPackage['Geo.proc']::getElementByID('Nothing') did not find any element"},
      {"P.metadata#X", "NyxDicPackage['P.metadata']::getElementByID('X') did not find any element"},
      {"Q.metadata#X", "Package 'Q.metadata' was not found for href='Q.metadata#X'"},
  };
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Geo'");
  for (const auto& [href, line] : cases) {
    site.procedures("Geo", std::string("<Procedure Name='Area'><Signature href='") + href + "'/></Procedure>");
    EXPECT_THAT(site.run([] { EXPECT_EQ(loadPackages("P"), E_FAIL); }).errors, HasSubstr(line));
  }
}

TEST(BehaviourLoading, AFlushEndsOnCyclesAndSparesWhatIsOnlyReferenced) {
  BehaviourSite site;
  site.procedures("A", "<Procedure Name='One'><Next href='B.proc#Two'/><Self href='One'/></Procedure>");
  site.procedures("B", "<Procedure Name='Two'><Next href='A.proc#One'/><Implementation Language='TLQ'/></Procedure>");
  site.run([] {
    theDictionary().loadProcedurePackage("A.proc");
    ASSERT_EQ(theBehaviour().solvePendingReferences(), S_OK);
    // The handle keeps Two alive through both flushes, so its state can be looked at afterwards.
    const QAVHandle<WEMIDicProcedure> two = procedureNamed("Two");
    // The front package is A.proc, read first. Two is referred to from there but belongs to
    // B.proc, so it must keep its parameters.
    theBehaviour().packages().front()->FlushAll();
    EXPECT_EQ(parametersOf(two), "InputIds OutputIds ");
    theBehaviour().FlushAll();
    // The second flush does reach B.proc: the object still exists, as it is held, but it has lost
    // its content.
    EXPECT_EQ(parametersOf(two), "fails");
    EXPECT_FALSE(procedureNamed("Two"));
  });
}
