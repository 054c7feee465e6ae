/*
 * Checks how a check error turns its identifier, object and parameters into text, and how it finds
 * the package name.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"
#include "tests/support/process/Installation.h"

namespace {

TEST(CheckError, FillsTheCatalogueTextInOnePass) {
  Installation site;
  site.write("NyxDicCheckErrors.QAVNls", R"(FailedOnObject="On &1:"; Many="&1 &2 &10 &11 &0 R&D &"; Two="&2 &3";)");
  site.run([] {
    const NyxDicCheckError many("Many", "Class P.&1", {"&2", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    // Ten parameters make &10 the last one, 'j', while &11 falls back to &1 followed by a 1. The
    // inserted '&2' is not replaced again, and &0, R&D and the lone & stay as they are.
    EXPECT_EQ(many.getNlsError(), "'&2' 'b' 'j' '&2'1 &0 R&D &");
    EXPECT_EQ(many.getNlsMessage(), "On 'Class P.&1': " + many.getNlsError());
    EXPECT_EQ(NyxDicCheckError("Two", "", {"a", "b"}).getNlsMessage(), " 'b' &3");
    EXPECT_EQ(NyxDicCheckError("Unknown", "P", {}).getNlsError(), "errorId='Unknown', objId='P'");
    EXPECT_EQ(NyxDicCheckError("Unknown", "", {"a", "b"}).getNlsMessage(),
              "errorId='Unknown', objId='', msgParams=['a','b']");
  });
}

TEST(CheckError, FindsThePackageInTheObjectIdentifier) {
  // The package is the last word up to its first dot.
  for (const char* objectId : {"Class Parts.Bolt.size", "Parts.Bolt", "Package Parts", "a.b Parts.Bolt"}) {
    EXPECT_EQ(NyxDicCheckError("MissingTag", objectId, {}).getPackageName(), "Parts") << objectId;
  }
}

}  // namespace
