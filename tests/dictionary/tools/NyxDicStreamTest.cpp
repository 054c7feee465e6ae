/*
 * Appends a text of six characters, two of them accented, to itself, expecting twelve.
 */
#include <gtest/gtest.h>

#include "QAVPLMDictionary/NYXDicTools/NyxDicStream.h"

TEST(NyxDicStream, CountsCharactersAndCanBeAppendedToItself) {
  NyxDicStream stream;
  stream.Append("Größe ");
  stream.Append(stream);
  EXPECT_EQ(stream.ToString(), "Größe Größe ");
  EXPECT_EQ(stream.Size(), 12u);
}
