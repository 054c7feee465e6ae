#include "QAVPLMDictionary/NYXDicBehave/files/BehaviourFileSearch.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

bool staysInDirectory(std::string_view name) {
  const std::string components = "/" + qav::text::replaceAll(name, "\\", "/") + "/";
  return components.find("/../") == components.npos && components.find('\0') == components.npos;
}

bool opensForReading(const QAVUnicodeString& path) {
  QAVFileInfo info;
  unsigned file = 0;
  if (FAILED(QAVGetFileInfo(path, &info)) || info.isDirectory || FAILED(QAVFOpen(path, "r", &file))) return false;
  QAVFClose(file);
  return true;
}

}  // namespace

QAVListValQAVUnicodeString behaviourDirectories(std::string_view list, std::string_view subdirectory) {
  QAVListValQAVUnicodeString directories = QAVSplitPathList(list);
  for (QAVUnicodeString& directory : directories) directory = QAVMakePath(directory, subdirectory);
  return directories;
}

NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> listBehaviourFiles(const QAVListValQAVUnicodeString& directories,
                                                                     std::string_view ending) {
  NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> files;
  for (const QAVUnicodeString& directory : directories) {
    QAVListValQAVUnicodeString names;
    if (FAILED(QAVListDirectory(directory, names))) {
      NYX_WARNING("QAVOpenDirectory(" << directory << ") failed ! Directory may not exist.");
    }
    for (const QAVUnicodeString& name : names) {
      if (name.view().ends_with(ending) && name.view() != ending) files.insert({name, QAVMakePath(directory, name)});
    }
  }
  return files;
}

QAVUnicodeString findBehaviourFile(const QAVListValQAVUnicodeString& directories, std::string_view name) {
  if (!staysInDirectory(name)) return {};
  for (const QAVUnicodeString& directory : directories) {
    if (QAVUnicodeString path = QAVMakePath(directory, name); opensForReading(path)) return path;
  }
  return {};
}
