/*
 * Checks the XML text the tag writer produces and how it reports a failing output. One helper
 * writes the same elements in both layouts, so the expected texts differ in white space alone.
 */
#include <gtest/gtest.h>

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "platform/system/QAVFile.h"
#include "platform/text/QAVUnicodeString.h"

namespace {

QAVUnicodeString sampleIn(NyxDicTagWriter::Layout layout) {
  QAVUnicodeString text;
  NyxDicTagWriter writer(text, 1, layout);
  writer.open("Range");
  writer.attribute("Name", "a<\"b\">&");
  writer.verbatimAttribute("Value", "&amp;");
  writer.open("Empty");
  writer.close();
  writer.open("Note");
  // In prose, quotes and a lone > stay as they are, while & and < are escaped, and > just where it
  // would complete ]]>.
  writer.prose("\"a\" > b & <c> ]]>");
  writer.close();
  EXPECT_EQ(writer.close(), S_OK);
  return text;
}

}  // namespace

TEST(TagWriter, EscapesOnceAndClosesAsTheContentRequires) {
  const std::string open = R"(<Range Name="a&lt;&quot;b&quot;&gt;&amp;" Value="&amp;">)";
  const std::string note = R"(<Note>"a" > b &amp; &lt;c> ]]&gt;</Note>)";
  EXPECT_EQ(sampleIn(NyxDicTagWriter::Layout::Indented).str(),
            "\n  " + open + "\n    <Empty/>\n    " + note + "\n  </Range>");
  EXPECT_EQ(sampleIn(NyxDicTagWriter::Layout::Compact).str(), open + "\n<Empty/>\n" + note + "\n</Range>\n");
}

TEST(TagWriter, RemembersAFailedWrite) {
  unsigned file = 0;
  // Linux lets /dev/full be opened but fails writes to it for lack of space.
  ASSERT_EQ(QAVFOpen("/dev/full", "w", &file), S_OK);
  NyxDicTagWriter writer(file);
  writer.open("Large");
  writer.text(std::string(1 << 20, 'x'));
  EXPECT_TRUE(FAILED(writer.close()));
  writer.open("Small");
  EXPECT_TRUE(FAILED(writer.close()));
  QAVFClose(file);
}
