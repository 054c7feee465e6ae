/*
 * Checks which trace, warning and error lines appear under each switch, where they are written and
 * how they look. Most tests set variables on an Installation, run the calls of Traced and reduce
 * the output to the lines of the scenario before comparing. Variables must be set before the run,
 * because the library reads its switches while it loads. The last tests cover critical statements,
 * which can end the process, and the shortening of compiler signatures to method names.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <regex>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "platform/host/QAVHost.h"
#include "tests/support/process/Installation.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Traced {
  static void levels() {
    NYX_TRACE(0, "zero");
    NYX_WARNING("one");
    NYX_TRACE(3, "three");
  }
  static HRESULT fail() { return NYX_ERROR("broken " << 7); }
  static HRESULT call(HRESULT result) {
    // Both values are arguments to be printed, as "a;2"; the 2 is not a level. The start and exit
    // lines themselves need trace level 2.
    NYX_TRACER("a", 2);
    // S_FALSE is returned past the macro, so that the exit line without a result code can be
    // tested too.
    return result == S_FALSE ? result : NYX_RETURNS(result);
  }
  static void all() {
    levels();
    EXPECT_EQ(fail(), E_FAIL);
    EXPECT_EQ(call(S_OK), S_OK);
  }
};

/// The texts of the lines that a scenario causes, as opposed to the loading and unloading of the library.
std::string scenarioLines(const std::string& output) {
  // The number in parentheses may be missing, because a switch can leave it out. Only the text
  // after the location is captured, so the expected lines do not depend on where the code stands.
  const std::regex line(R"(\[(?:TraceTest|NyxDicTrace)\.cpp\(\d*\)\]: (.*\n))");
  return std::accumulate(std::sregex_token_iterator(output.begin(), output.end(), line, 1), {}, std::string(),
                         [](const std::string& texts, const auto& text) { return texts + text.str(); });
}

TEST(Trace, TheSwitchesChooseTheLines) {
  const std::string error = "*** ERROR *** - broken 7\n";
  const std::string levels = "zero\n*** WARNING *** - one\nthree\n";
  const std::string call = "=== start ===  a;2\n=== exit ===  rc=OK\n";
  // Errors appear in every case. Level 2 without EnableTraces adds the start and exit lines but
  // neither the trace nor the warning, while a method listed in the file gets its lines even at
  // level -1.
  const struct {
    std::map<std::string, std::string> variables;
    std::string lines;
  } cases[] = {
      {{}, error},
      {{{"NYXDIC_EnableTraces", ""}}, "zero\n" + error},
      {{{"NYXDIC_EnableTraces", ""}, {"NYXDIC_TRACE_LEVEL", "3"}}, levels + error + call},
      {{{"NYXDIC_TRACE_LEVEL", "2"}}, error + call},
      {{{"NYXDIC_TRACE_METHODS", "methods"}, {"NYXDIC_TRACE_LEVEL", "-1"}}, levels + error},
  };
  Installation site;
  // Only Traced::levels takes effect: the first entry is commented out, and the blank line ends
  // the reading before the last one.
  site.write("methods", "#Traced::call\n  Traced::levels \r\n\nTraced::call\n");
  for (const auto& [variables, lines] : cases) {
    for (const auto& [name, value] : variables) site.set(name, value);
    EXPECT_EQ(scenarioLines(site.run(Traced::all).errors), lines);
    // Variables stay with the site, so they are removed before the next case.
    for (const auto& variable : variables) site.unset(variable.first);
  }
}

TEST(Trace, AnErrorOfSeveralLinesMarksEachOfThem) {
  // Each of the three kinds of line ending starts a new marked line. The empty line is marked as
  // well, but the final newline does not add a sixth.
  const Outcome outcome = Installation().run([] { NYX_ERROR("one\r\ntwo\rthree\n\nfive\n"); });
  EXPECT_EQ(
      scenarioLines(outcome.errors),
      "*** ERROR *** - one\n*** ERROR *** - two\n*** ERROR *** - three\n*** ERROR *** - \n*** ERROR *** - five\n");
}

TEST(Trace, ASilentRunBuildsNoText) {
  Installation().run([] {
    int evaluations = 0;
    // The macros evaluate their arguments only when the line is wanted, so an argument must not
    // have an effect that the program needs.
    NYX_TRACER(++evaluations);
    NYX_TRACE(0, ++evaluations);
    NYX_WARNING(++evaluations);
    EXPECT_EQ(evaluations, 0);
  });
}

TEST(Trace, WarningsAndErrorsAreCopiedToTheWarningsFile) {
  Installation site;
  for (const char* name : {"EnableTraces", "TRACE_ON_FILE", "LOG_WARNING", "TRACE_NoLineNb", "TRACE_LEVEL"}) {
    site.set(std::string("NYXDIC_") + name, "1");
  }
  const Outcome outcome = site.run(Traced::all);
  EXPECT_THAT(outcome.errors, MatchesRegex("(NyxDicData::InitTraces [^\n]* - Traces will be logged into [^\n]*\n){2}"));
  // Without line numbers the warning has empty parentheses, but the error keeps its number. The
  // dots stand for the asterisks and the line ends.
  EXPECT_THAT(site.read("out/QAVPLMDictionary.warnings"),
              MatchesRegex(R"(Traced::levels \[TraceTest.cpp\(\)\]: ... WARNING ... - one.)"
                           R"(Traced::fail \[TraceTest.cpp\([0-9]+\)\]: ... ERROR ... - broken 7.)"));
  const std::vector<std::string> files = site.files("out");
  ASSERT_EQ(files.size(), 2u);
  // The names are in sorted order, and '.' comes before '_', so the traces file follows the
  // warnings file.
  EXPECT_THAT(files[1], MatchesRegex("out/QAVPLMDictionary_..-..-.._..h..m..s.traces"));
  // Level 1 leaves out "three" and the start and exit lines.
  EXPECT_EQ(scenarioLines(site.read(files[1])), "zero\n*** WARNING *** - one\n*** ERROR *** - broken 7\n");
  EXPECT_THAT(site.read(files[1]), testing::EndsWith("Oops!\n")) << "a static object traces while it is destroyed";
}

TEST(Trace, FilesThatCannotBeOpenedAreReportedWhileTheLibraryLoads) {
  Installation site;
  site.set("NYXDIC_TRACE_ON_FILE", "missing/traces");
  site.set("NYXDIC_TRACE_METHODS", "missing/methods");
  site.set("NYXDIC_TRACE_LEVEL", "1");
  // The scenario is empty, so both messages come from loading the library.
  const Outcome outcome = site.run([] {});
  EXPECT_THAT(outcome.errors, HasSubstr("Could not open traces file missing/traces\n"));
  EXPECT_THAT(outcome.errors, HasSubstr("*** WARNING *** -  Could not open file missing/methods.\n"));
}

TEST(Trace, ACallHasOneExitLine) {
  Installation site;
  site.set("NYXDIC_TRACE_LEVEL", "2");
  const Outcome outcome = site.run([] {
    Traced::call(E_INVALIDARG);
    Traced::call(S_FALSE);
  });
  // E_INVALIDARG is 0x80070057, printed as a signed decimal number. The second call returns past
  // NYX_RETURNS and still gets its one exit line, without a code.
  EXPECT_EQ(scenarioLines(outcome.errors),
            "=== start ===  a;2\n=== exit ===  rc=-2147024809=>(rc=KO)\n=== start ===  a;2\n=== exit === \n");
}

TEST(Trace, TheCallStackHasItsOwnSwitch) {
  Installation site;
  const auto print = [] { NYX_CALL_STACK(); };
  // Stays set for the second run; the first shows that general tracing alone prints no call stack.
  site.set("NYXDIC_EnableTraces");
  EXPECT_EQ(scenarioLines(site.run(print).errors), "");
  site.set("NYXDIC_EnablePrintCallStack");
  EXPECT_THAT(scenarioLines(site.run(print).errors), MatchesRegex(R"(=+ QAVStackTrace : START =+.\[3\] .* END =+.)"));
}

TEST(Trace, AFailedCriticalStatementEndsTheProcessOnlyInDevelopment) {
  Installation site;
  const Outcome outcome = site.start([] {
                                // Outside the development stage a failure is just handed back to
                                // the caller.
                                EXPECT_EQ(NYX_CRITICAL(E_NOTIMPL), E_NOTIMPL);
                                QAVHost::current().developmentStage = true;
                                // S_FALSE is a success code, so the process goes on even in the
                                // development stage.
                                EXPECT_EQ(NYX_CRITICAL(S_FALSE), S_FALSE);
                                // Calling the function directly fixes the location in the message,
                                // where only the file name of "a/b.cpp" is shown. This failure
                                // ends the process, so nothing may follow it.
                                NyxDicTracer::success("a/b.cpp", 12, "A::b", E_FAIL, "load()", "why");
                              })
                              .wait();
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_THAT(outcome.errors, testing::StartsWith(">> critical statement load() failed [rc=KO] with message \"why\" "
                                                  "in A::b [b.cpp(12)] <<\n"));
}

TEST(Trace, MethodNamesComeFromTheSignaturesOfBothCompilers) {
  // Return types, parameters, template arguments, anonymous namespaces and lambda parts are
  // dropped. The symbols of an operator belong to its name, so '<' and '()' must not be taken for
  // the start of a list, whereas operatorCode is an ordinary name.
  for (const auto& [signature, name] : std::map<std::string, std::string>{
           {"virtual const Foo *ns::Bar::get(int) const", "ns::Bar::get"},
           {"std::function<void(int)> Foo<A, B<C> >::bar(T) [with T = int]", "Foo::bar"},
           {"auto (anonymous namespace)::Foo::bar()::(anonymous class)::operator()() const", "Foo::bar"},
           {"{anonymous}::bar(int)::<lambda(int)>", "bar"},
           {"bool Foo::operator<(const Foo&)", "Foo::operator<"},
           {"void Foo::operator()(int)", "Foo::operator()"},
           {"int Foo::operatorCode()", "Foo::operatorCode"},
           {"Foo::~Foo()", "Foo::~Foo"},
           {"Foo::operator []", "Foo::operator []"}}) {
    EXPECT_EQ(qualifiedMethodName(signature), name);
  }
}

}  // namespace
