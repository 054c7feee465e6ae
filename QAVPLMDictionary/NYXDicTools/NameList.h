#pragma once

// Name lists: several names in one text, as package files write them.

#include <string_view>

#include "platform/collections/QAVLists.h"

/// The names of a list, without their surrounding blanks, up to the first empty one. They are separated by ";", or by
/// blanks when the text holds no ";" and `semicolonOnly` is 0.
QAVListValQAVUnicodeString parseNameList(std::string_view text, int semicolonOnly = 0);

/// The names with `separator` between them. Also takes a `QAVOmxArray`.
QAVUnicodeString concatNameList(const QAVListValQAVUnicodeString& names, std::string_view separator = ";");

/// The three-way comparison for sorting lists of texts: -1, 0 or 1; 0 when either is null.
int sortListOfQUS(const QAVUnicodeString* a, const QAVUnicodeString* b);
