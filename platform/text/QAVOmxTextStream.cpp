/*
 * Writes an address as "0x" and lower-case hexadecimal digits without leading zeros, so 255 gives
 * "0xff".
 */
#include "platform/text/QAVOmxTextStream.h"

#include <charconv>
#include <cstdint>

QAVOmxTextStream& QAVOmxTextStream::operator<<(const void* address) & {
  char digits[2 * sizeof address];
  char* end = std::to_chars(std::begin(digits), std::end(digits), reinterpret_cast<std::uintptr_t>(address), 16).ptr;
  _text.append("0x").append(digits, end);
  return *this;
}
