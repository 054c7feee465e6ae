// The example's "server.stream" and "RTV_Metadata.index" are made from its package files, and must follow them.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/roads/InstallationTexts.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

/// Without comments, and without the white space that only lays the text out.
std::string essenceOf(std::string xml) {
  xml = std::regex_replace(xml, std::regex(R"(<!--[^>]*-->|<\?xml.*\?>)"), "");
  return std::regex_replace(std::regex_replace(xml, std::regex(R"(\s+)"), " "), std::regex(R"( (?=<|$))"), "");
}

TEST(ExampleInstallation, HasAServerStreamThatHoldsItsFilesAndNoMore) {
  Installation site;
  site.copy("examples/installation");
  std::string stream = essenceOf(site.read("server.stream"));
  for (const auto& [file, text] : packageTextsOf(site)) {
    // No reader takes this package from a stream.
    if (file == "metadata/PLMGlobalFunctions.metadata") continue;
    const std::string package = essenceOf(text);
    const std::size_t at = stream.find(package);
    ASSERT_NE(at, stream.npos) << "Copy " << file << " into server.stream";
    stream.erase(at, package.size());
  }
  EXPECT_EQ(stream, "<QAVPLMDictionaryStream><CacheId>1</CacheId></QAVPLMDictionaryStream>");
}

TEST(ExampleInstallation, HasTheIndexOfItsFiles) {
  Installation site;
  site.copy("examples/installation");
  site.run([&] {
    for (const std::string& file : site.files("metadata")) {
      if (file.ends_with(".metadata")) {
        ASSERT_EQ(loadPackages(file.substr(file.find('/') + 1).c_str()), S_OK);
      }
    }
    theDictionary().buildIndex();
    ASSERT_EQ(theDictionary().saveIndex("fresh.index"), S_OK);
  });
  EXPECT_EQ(site.read("RTV_Metadata.index"), site.read("fresh.index"));
}

}  // namespace
