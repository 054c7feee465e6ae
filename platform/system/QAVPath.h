#pragma once

// Paths. "\" is accepted as a separator, and every path given back uses "/".

#include <string_view>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A path in the form that the operating system takes.
QAVUnicodeString MQYSysPath(std::string_view path);

/// Joins with one separator. When either part is empty the result is the other.
QAVUnicodeString QAVMakePath(std::string_view directory, std::string_view name);

/// The path of `name` in the first directory of a ";"-separated list that holds it; empty when none does. Empty entries
/// of the list are skipped.
QAVUnicodeString QAVFindPath(std::string_view name, std::string_view directories);

/// The same search, with `E_FAIL` and an empty `path` when it finds nothing.
HRESULT MQYFindFileByRelPath(std::string_view relativePath, QAVUnicodeString& path, std::string_view directories);
