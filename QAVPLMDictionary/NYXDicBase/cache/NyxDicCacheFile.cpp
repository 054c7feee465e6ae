/*
 * Writes a file under a draft name that holds the process id, and renames it to its final path
 * once the draft has closed without error. A caller opens with the final path, or with a draft
 * path and names the target at the end, then writes and closes. Whatever ends the work early
 * deletes the draft. The static functions read draft names back.
 */
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"

#include <charconv>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVProcess.h"

namespace {

constexpr std::string_view kDraftMark = ".draft";

}  // namespace

QAVUnicodeString NyxDicCacheFile::draftPathOf(const QAVUnicodeString& path) {
  return path + kDraftMark + std::to_string(QAVGetProcessId());
}

std::string_view NyxDicCacheFile::fileNameOf(std::string_view entry) {
  // For "A.xml.draft42" this is "A.xml.draft", and taking off the mark leaves "A.xml". In a name
  // of digits only, npos + 1 gives 0 and the text is empty, so the entry keeps its name.
  const std::string_view withoutProcessId = entry.substr(0, entry.find_last_not_of("0123456789") + 1);
  return withoutProcessId.ends_with(kDraftMark) ? entry.substr(0, withoutProcessId.size() - kDraftMark.size()) : entry;
}

bool NyxDicCacheFile::isAbandonedDraft(std::string_view entry) {
  const std::string_view fileName = fileNameOf(entry);
  if (fileName.size() == entry.size()) return false;
  const std::string_view processDigits = entry.substr(fileName.size() + kDraftMark.size());
  // No number, or one too large, names no process.
  unsigned processId = 0;
  // On missing digits or overflow, `from_chars` leaves `processId` at 0.
  std::from_chars(processDigits.data(), processDigits.data() + processDigits.size(), processId);
  return processId != QAVGetProcessId() && !QAVSysIsProcessAlive(processId);
}

HRESULT NyxDicCacheFile::open(const QAVUnicodeString& path) {
  discard();
  if (QAVFileInfo info; SUCCEEDED(QAVGetFileInfo(path, &info)) && info.isDirectory) return E_FAIL;
  // `openDraft` clears `_path`, so the path can only be set after it.
  const HRESULT rc = openDraft(draftPathOf(path));
  _path = path;
  return rc;
}

HRESULT NyxDicCacheFile::openDraft(const QAVUnicodeString& draftPath) {
  discard();
  _path.clear();
  _draftPath = draftPath;
  if (_draft.emplace(draftPath, NyxDicFile::Create).isOpen()) return S_OK;
  _draft.reset();
  return E_FAIL;
}

HRESULT NyxDicCacheFile::write(std::string_view text) {
  if (!isOpen()) return E_FAIL;
  _draft->write(text);
  return S_OK;
}

HRESULT NyxDicCacheFile::closeAs(const QAVUnicodeString& path) {
  if (!isOpen()) return E_FAIL;
  HRESULT rc = S_OK;
  if (FAILED(_draft->close())) {
    // `_path` is set only by `open`. After `openDraft` it is empty, and the earlier file at `path`
    // stays.
    if (!_path.empty()) QAVDeleteFile(_path);
    rc = NYX_ERROR("Failed to write into file '" << path << "'");
  } else if (FAILED(QAVRenameFile(_draftPath, path))) {
    rc = NYX_ERROR("Failed to rename cache file '" << _draftPath << "' into '" << path << "'");
  }
  // Must come before the reset: `discard` does nothing once `_draft` is empty, and the draft file
  // would stay on disk.
  if (FAILED(rc)) discard();
  _draft.reset();
  return rc;
}

void NyxDicCacheFile::discard() {
  if (!isOpen()) return;
  _draft.reset();
  QAVDeleteFile(_draftPath);
}
