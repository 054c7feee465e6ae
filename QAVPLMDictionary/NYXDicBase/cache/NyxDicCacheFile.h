#pragma once

#include <optional>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"

/// The first line of every cache file.
inline constexpr std::string_view kXMLDeclarationLine = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// A cache file being written. Other processes read the caches without a lock, so it is written as a draft and moved to
/// its path only when it is whole. A file that is never closed leaves nothing behind.
class NyxDicCacheFile {
 public:
  NyxDicCacheFile() = default;
  NyxDicCacheFile(const NyxDicCacheFile&) = delete;
  NyxDicCacheFile& operator=(const NyxDicCacheFile&) = delete;
  ~NyxDicCacheFile() { discard(); }

  /// Where this process drafts the file of that path.
  static QAVUnicodeString draftPathOf(const QAVUnicodeString& path);
  /// The name that a draft, by any process, was going to get. Any other entry of a directory keeps its own.
  static std::string_view fileNameOf(std::string_view entry);
  /// Whether the entry is a draft whose process has ended, so that nobody will ever finish or remove it.
  static bool isAbandonedDraft(std::string_view entry);

  /// Discards what was open. Writes no error line.
  HRESULT open(const QAVUnicodeString& path);
  /// For a file whose path is only known at the end: see `closeAs`.
  HRESULT openDraft(const QAVUnicodeString& draftPath);
  bool isOpen() const { return _draft.has_value(); }
  /// Fails only when nothing is open: `close` tells of a failed write.
  HRESULT write(std::string_view text);
  /// Puts the file in place. After a failed write, which gets an error line, there is no file at that path.
  HRESULT close() { return closeAs(_path); }
  /// The same after `openDraft`, except that a failed write leaves the file at `path` as it is.
  HRESULT closeAs(const QAVUnicodeString& path);
  void discard();

 private:
  QAVUnicodeString _path;  ///< Empty after `openDraft`.
  QAVUnicodeString _draftPath;
  std::optional<NyxDicFile> _draft;
};
