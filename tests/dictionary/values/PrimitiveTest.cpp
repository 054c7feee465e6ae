/*
 * Goes through the primitive types by number and checks the word and the default value that belong
 * to each, and that one number past the last is refused.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

TEST(Primitive, EachTypeHasItsWordAndItsDefault) {
  Site().run([] {
    const struct {
      const char* word;
      const char* defaultValue;
      HRESULT result;
    } types[] = {
        {"Boolean", "false", S_OK},     {"Integer", "0", S_OK},     {"Double", "0.0", S_OK},
        {"String", "", S_OK},           {"Binary", "", S_OK},       {"Date", "unknown", E_FAIL},
        {"Logical", "unknown", E_FAIL}, {"URL", "unknown", E_FAIL}, {"AnyObject", "unknown", E_FAIL},
        {"Enumeration", "1", S_OK},     {"Clob", "", S_OK},
    };
    int number = 0;
    for (const auto& type : types) {
      SCOPED_TRACE(type.word);
      // The table has to stand in the order of the type numbers: Boolean is 1 and Clob 11.
      const auto code = WEMDicPRIMITIVEType(++number);
      const auto primitive = receive<WEMIDicPrimitive>([&](auto out) { return theManager()->GetPrimitive(code, out); });
      ASSERT_TRUE(primitive);
      EXPECT_EQ(primitive->PrimitiveType(), code);

      QAVUnicodeString text;
      EXPECT_EQ(primitive->GetNLSTag(text), S_OK);
      EXPECT_EQ(text, type.word);
      // The text still holds the type's word, so the expected default must have been written, even
      // 'unknown' by a call that fails.
      EXPECT_EQ(NyxDicPrimitive::getDefaultValue(code, text), type.result);
      EXPECT_EQ(text, type.defaultValue);
    }

    QAVUnicodeString untouched = "mine";
    EXPECT_EQ(NyxDicPrimitive::getDefaultValue(WEMDicPRIMITIVEType(++number), untouched), E_FAIL);
    EXPECT_EQ(untouched, "mine");
  });
}

}  // namespace
