#pragma once

// Paths. "\" is accepted as a separator, and every path given back uses "/".

#include <string_view>

#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A path in the form that the operating system takes.
QAVUnicodeString MQYSysPath(std::string_view path);

/// Joins with one separator. When either part is empty the result is the other.
QAVUnicodeString QAVMakePath(std::string_view directory, std::string_view name);

/// The directories of a list such as a search path. ";" separates them, and so does ":" where that is the system's
/// own separator of such lists. The blanks around each are dropped, and an entry left empty is skipped: it never
/// stands for the current directory, nor ends the list. Every reader of a list of directories goes through this.
QAVListValQAVUnicodeString QAVSplitPathList(std::string_view list);

/// The path of `name` in the first directory of a list (`QAVSplitPathList`) that holds it; empty when none does.
QAVUnicodeString QAVFindPath(std::string_view name, std::string_view directories);

/// The same search, with `E_FAIL` and an empty `path` when it finds nothing.
HRESULT MQYFindFileByRelPath(std::string_view relativePath, QAVUnicodeString& path, std::string_view directories);
