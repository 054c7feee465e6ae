/*
 * Checks that the message catalogue is found, and its text filled in, when neither of the two path
 * variables is set.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"
#include "tests/support/process/Installation.h"

TEST(MessageCatalogue, IsFoundWithNoSetting) {
  Installation site;
  site.unset("QAVDictionaryPath");
  site.unset("QAVMsgCatalogPath");
  site.run([] {
    EXPECT_THAT(NyxDicCheckError("MissingTag", "Class P.C", {"Uuid"}).getNlsMessage().str(),
                testing::StartsWith("There is a problem with 'Class P.C'. The tag 'Uuid' is required"));
  });
}
