/*
 * The check and the replacement share one predicate, so a replaced text passes the check: "a/b"
 * becomes "a_b". Empty text passes too.
 */
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"

#include <algorithm>

namespace {

bool leavesDirectory(char c) { return c == '/' || c == '\\' || c == '\0'; }

}  // namespace

bool isSafeFileNamePart(std::string_view text) { return std::none_of(text.begin(), text.end(), leavesDirectory); }

std::string toSafeFileNamePart(std::string_view text) {
  std::string safe(text);
  std::replace_if(safe.begin(), safe.end(), leavesDirectory, '_');
  return safe;
}
