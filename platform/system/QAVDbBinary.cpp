#include "platform/system/QAVDbBinary.h"

#include "platform/system/HexDigits.h"

void QAVDbBinary::assign(const void* bytes, std::size_t size) {
  const auto* first = static_cast<const unsigned char*>(bytes);
  if (!first) size = 0;
  if (size > _short.size()) {
    _long = std::vector<unsigned char>(first, first + size);
    _shortSize = 0;
    return;
  }
  if (size > 0) std::memmove(_short.data(), first, size);
  _shortSize = static_cast<unsigned char>(size);
  _long.clear();
}

QAVUnicodeString QAVDbBinary::ComputeHexaDCE() const {
  return size() == QAVUuid::byteCount ? toUuid().ComputeHexaDCE() : QAVUnicodeString(qav::hexDigits({data(), size()}));
}

bool QAVDbBinary::BuildFromHexaDCE(std::string_view text) {
  QAVUuid uuid;
  const bool valid = uuid.BuildFromHexaDCE(text);
  assign(uuid.data(), valid ? QAVUuid::byteCount : 0);
  return valid;
}
