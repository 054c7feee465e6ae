#pragma once

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// The value of an environment variable; null when it is not defined.
const char* QAVGetEnv(const char* name);

/// A copy of the value; `E_FAIL` and the empty text when the variable is not defined.
HRESULT QAVGetEnvValue(const char* name, QAVUnicodeString& value);

enum class QAVOperatingSystem { Unix, Windows };
constexpr QAVOperatingSystem QAVGetOperatingSystem() { return QAVOperatingSystem::Unix; }
