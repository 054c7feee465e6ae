#pragma once

// Conversions between uuids, raw bytes and hexadecimal text. Digits are read in either case and written in upper case.

#include "platform/system/QAVDbBinary.h"
#include "platform/system/QAVUuid.h"
#include "platform/text/QAVString.h"

namespace mq::string_algo {

int equal(const QAVUuid& a, const QAVUuid& b);
unsigned hash(const QAVUuid& uuid);
/// 32 digits, without dashes.
QAVUnicodeString toString(const QAVUuid& uuid);

}  // namespace mq::string_algo

namespace mq::uuid_util {

/// The uuid that a text spells, as `map_binary` reads it. Unless that is 16 bytes: an error line and the null uuid.
QAVUuid wrap(const QAVUnicodeString& text);
/// The first 16 bytes of a value; the null uuid when there is no value or it is shorter.
QAVUuid wrap(const QAVDbBinary* binary);

}  // namespace mq::uuid_util

/// Decodes digit pairs into `target`. Dashes are skipped, a NUL ends the text, a last single digit is dropped, and any
/// other character writes an error line and counts as 0. Gives the number of bytes written, or -1 when they do not fit.
int map_binary(unsigned char* target, int targetLength, const char* text, int textLength);

/// Makes `target` the 16 bytes of a text with or without dashes between its bytes. A pair that is not two digits gives
/// 0xFF, and nothing is reported. A null text is an empty one.
void UuidHexToBinary(const QAVString* text, QAVDbBinary* target);

/// Makes `target` the bytes of a text without dashes, of which 256 characters at most are read. A pair that is not two
/// digits gives 0xFF.
void URLHexaToBinary(const QAVString* text, QAVDbBinary* target);

/// Writes 16 bytes as 8-4-4-16 digits and a NUL. `target` must hold 36 characters: `count` and `size` are not read.
void UuidBinToHexa(const unsigned char* bytes, int count, char* target, int size);

/// Writes `count` bytes, with a dash before bytes 4, 6 and 8, and a NUL. `target` must hold 2 * `count` + 4 characters:
/// `size` is not read.
void UuidBinToHexa_V2(const unsigned char* bytes, int count, char* target, int size);
