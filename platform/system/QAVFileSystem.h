#pragma once

// Files and directories by name. Paths may use "/" or "\". A failure to list or change something is recorded as the
// last error (`QAVError`).

#include <cstdint>
#include <string_view>

#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"

struct QAVFileInfo {
  std::uint64_t size = 0;
  /// Seconds since the epoch.
  std::int64_t modificationTime = 0;
  bool isDirectory = false;
  /// Within that second.
  std::int64_t modificationNanoseconds = 0;

  bool operator==(const QAVFileInfo&) const = default;
};

/// Fails when nothing has that path. Without `info` it is a plain test of existence.
HRESULT QAVGetFileInfo(std::string_view path, QAVFileInfo* info = nullptr);

/// Removes a file, never a directory.
HRESULT QAVDeleteFile(std::string_view path);
/// Moves a file or directory; an existing file at `to` is replaced atomically.
HRESULT QAVRenameFile(std::string_view from, std::string_view to);

/// Creates one directory, whose parent must exist; `S_FALSE` when the directory is there already.
HRESULT QAVCreateDirectory(std::string_view path);
/// Removes an empty directory.
HRESULT QAVDeleteDirectory(std::string_view path);

/// The names in a directory, sorted, without "." and "..". The list is empty after a failure.
HRESULT QAVListDirectory(std::string_view path, QAVListValQAVUnicodeString& names);

/// A directory for temporary files that only this user can enter, created at need below `TMPDIR` or /tmp. Empty when
/// there can be none.
QAVUnicodeString QAVGetTempDirectory();

/// Creates a directory, and its missing parents, for this user alone. Fails when it exists and is someone else's, or is
/// a symbolic link.
HRESULT QAVCreatePrivateDirectory(std::string_view path);
