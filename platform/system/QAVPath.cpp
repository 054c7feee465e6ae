/*
 * Joins paths and looks for files along a list of directories. A search cuts the list into
 * directories, joins the name to them in order and stops at the first path whose file information
 * can be read. Joined paths pass through MQYSysPath, so the results carry forward slashes.
 */
#include "platform/system/QAVPath.h"

#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/text/QAVToken.h"

QAVUnicodeString MQYSysPath(std::string_view path) {
  // The system would stop reading at a NUL, and so reach another file than the one named.
  if (path.find('\0') != std::string_view::npos) return {};
  return QAVUnicodeString(qav::text::replaceAll(path, "\\", "/"));
}

QAVUnicodeString QAVMakePath(std::string_view directory, std::string_view name) {
  if (directory.empty() || name.empty()) return MQYSysPath(directory.empty() ? name : directory);
  // Separators at the joint are cut from both sides, so "a//" and "/b" give "a/b". For the root
  // "/", npos + 1 wraps to 0 and leaves nothing, and the slash added below restores it.
  directory = directory.substr(0, directory.find_last_not_of("/\\") + 1);
  name.remove_prefix(std::min(name.find_first_not_of("/\\"), name.size()));
  return MQYSysPath(QAVUnicodeString(directory) + '/' + name);
}

QAVListValQAVUnicodeString QAVSplitPathList(std::string_view list) {
  constexpr std::string_view separators = QAVGetOperatingSystem() == QAVOperatingSystem::Windows ? ";" : ";:";
  QAVListValQAVUnicodeString directories;
  for (QAVToken entries(list); !entries.atEnd();) {
    const QAVUnicodeString entry = entries.GetNextToken(separators);
    if (const std::string_view directory = qav::text::trimmed(entry.view()); !directory.empty()) {
      directories.Append(QAVUnicodeString(directory));
    }
  }
  return directories;
}

QAVUnicodeString QAVFindPath(std::string_view name, std::string_view directories) {
  // With an empty name QAVMakePath would return the directory itself, which could then pass for
  // the file.
  if (name.empty()) return {};
  for (const QAVUnicodeString& directory : QAVSplitPathList(directories)) {
    QAVUnicodeString path = QAVMakePath(directory, name);
    if (SUCCEEDED(QAVGetFileInfo(path))) return path;
  }
  return {};
}

HRESULT MQYFindFileByRelPath(std::string_view relativePath, QAVUnicodeString& path, std::string_view directories) {
  path = QAVFindPath(relativePath, directories);
  return path.empty() ? E_FAIL : S_OK;
}
