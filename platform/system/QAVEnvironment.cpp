/*
 * Reads environment variables through the C library, with a null name treated as undefined.
 */
#include "platform/system/QAVEnvironment.h"

#include <cstdlib>

const char* QAVGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

HRESULT QAVGetEnvValue(const char* name, QAVUnicodeString& value) {
  const char* text = QAVGetEnv(name);
  value = text;
  return text ? S_OK : E_FAIL;
}
