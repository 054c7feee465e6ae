#include "QAVPLMDictionary/NYXDicBase/dictionary/SettingsTextFile.h"

#include "QAVPLMDictionary/NYXDicTools/TextFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVPath.h"

SettingsTextFile::SettingsTextFile(std::string_view name, std::string_view searchPath, PathStyle style) {
  const QAVUnicodeString path = QAVFindPath(name, searchPath);
  _isFound = !path.empty();
  if (!_isFound) return;

  QAVUnicodeString text;
  const TextFileStatus status = readTextFile(path, text);
  _hasFailed = status != TextFileStatus::Read;
  if (_hasFailed) {
    const char* problem = status == TextFileStatus::CannotOpen ? "Could not open file " : "Could not read from file ";
    const char* quote = style == PathStyle::Quoted ? "'" : "";
    NYX_ERROR(problem << quote << path << quote);
    return;
  }
  _entries = settingLines(text);
}
