/*
 * Turns POSIX and `std::filesystem` calls on converted paths into `HRESULT` values. Failures are
 * reported through `QAVSystemFailure`, which reads `errno`, so nothing may disturb `errno` between
 * a failing call and its report. `QAVGetFileInfo` differs: it records no error, since a missing
 * path is an ordinary answer to it.
 */
#include "platform/system/QAVFileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVPath.h"

HRESULT QAVGetFileInfo(std::string_view path, QAVFileInfo* info) {
  struct stat status;
  // `stat` follows symbolic links, so a link whose target is gone counts as missing.
  if (stat(MQYSysPath(path).c_str(), &status) != 0) return E_FAIL;
  if (info) {
    *info = {static_cast<std::uint64_t>(status.st_size), status.st_mtim.tv_sec, S_ISDIR(status.st_mode),
             status.st_mtim.tv_nsec};
  }
  return S_OK;
}

HRESULT QAVDeleteFile(std::string_view path) {
  return unlink(MQYSysPath(path).c_str()) == 0 ? S_OK : QAVSystemFailure("QAVDeleteFile", path);
}

HRESULT QAVRenameFile(std::string_view from, std::string_view to) {
  const bool renamed = std::rename(MQYSysPath(from).c_str(), MQYSysPath(to).c_str()) == 0;
  return renamed ? S_OK : QAVSystemFailure("QAVRenameFile", from);
}

HRESULT QAVCreateDirectory(std::string_view path) {
  if (mkdir(MQYSysPath(path).c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) return S_OK;
  // `errno` is tested first, because the `stat` in `QAVGetFileInfo` may change it. A plain file of
  // that name remains a failure.
  if (QAVFileInfo info; errno == EEXIST && SUCCEEDED(QAVGetFileInfo(path, &info)) && info.isDirectory) return S_FALSE;
  return QAVSystemFailure("QAVCreateDirectory", path);
}

HRESULT QAVDeleteDirectory(std::string_view path) {
  return rmdir(MQYSysPath(path).c_str()) == 0 ? S_OK : QAVSystemFailure("QAVDeleteDirectory", path);
}

HRESULT QAVListDirectory(std::string_view path, QAVListValQAVUnicodeString& names) {
  std::error_code error;
  std::filesystem::directory_iterator entry(MQYSysPath(path).str(), error);
  names.RemoveAll();
  // An iterator that fails to open or to advance sets `error`, which ends the loop; the names
  // gathered so far are then dropped.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    names.Append(entry->path().filename().c_str());
  }
  if (error) {
    names.RemoveAll();
    errno = error.value();
    return QAVSystemFailure("QAVListDirectory", path);
  }
  std::sort(names.begin(), names.end());
  return S_OK;
}

HRESULT QAVCreatePrivateDirectory(std::string_view path) {
  std::filesystem::path partial;
  // For "/a/b" the loop tries "/", "/a" and "/a/b" in turn.
  for (const std::filesystem::path& part : std::filesystem::path(MQYSysPath(path).str())) {
    // A trailing slash gives an empty last part. Appending it would keep the slash, and `lstat`
    // would then follow a symbolic link instead of seeing it.
    if (part.empty()) continue;
    partial /= part;
    // Most of the parents exist; what counts is the outcome, which is checked below.
    mkdir(partial.c_str(), S_IRWXU);
  }
  struct stat status;
  if (lstat(partial.c_str(), &status) != 0) return QAVSystemFailure("QAVCreatePrivateDirectory", path);
  // The ownership and type checks set no `errno` of their own; a failing `chmod` replaces this
  // value.
  errno = EACCES;
  const bool isOurs = S_ISDIR(status.st_mode) && status.st_uid == geteuid();
  const bool isShared = (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
  if (!isOurs || (isShared && chmod(partial.c_str(), S_IRWXU) != 0)) {
    return QAVSystemFailure("QAVCreatePrivateDirectory", path);
  }
  return S_OK;
}

QAVUnicodeString QAVGetTempDirectory() {
  // An unset or unusable `TMPDIR` leads on to /tmp. The user's number in the name, as in
  // "QAVTemp-1000", keeps users who share a root apart.
  for (const QAVUnicodeString root : {QAVGetEnv("TMPDIR"), "/tmp"}) {
    QAVUnicodeString directory = QAVMakePath(root, "QAVTemp-" + std::to_string(geteuid()));
    if (!root.empty() && SUCCEEDED(QAVCreatePrivateDirectory(directory))) return directory;
  }
  return {};
}
