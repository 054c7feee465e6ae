/*
 * Finds texts by catalogue name and key and puts parameters into them. A process-wide cache looks
 * for a catalogue's file at its first use, parses it and keeps the outcome, even when no file was
 * found. `Reload` empties that cache, while a new search path drops only the catalogues not found,
 * so that the next message looks for them again. One mutex guards both the cache and the search
 * path.
 */
#include "platform/system/QAVMsgCatalog.h"

#include <dlfcn.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVPath.h"

namespace {

using Messages = std::map<std::string, std::string, std::less<>>;

// Reads the text from front to back, with `_rest` as the part still unread. The text must outlive
// the parser, but the messages it returns are copies.
class CatalogParser {
 public:
  explicit CatalogParser(std::string_view text) : _rest(text) {}

  Messages parse() {
    Messages messages;
    _rest = qav::text::withoutByteOrderMark(_rest);
    while (skipBlanks(), !_rest.empty()) {
      // Parsing goes on at the line after the point where the entry failed.
      if (!readEntry(messages)) skipPast("\n");
    }
    return messages;
  }

 private:
  bool take(std::string_view prefix) {
    if (!_rest.starts_with(prefix)) return false;
    _rest.remove_prefix(prefix.size());
    return true;
  }

  char takeCharacter() {
    const char c = _rest.front();
    _rest.remove_prefix(1);
    return c;
  }

  void skipPast(std::string_view marker) {
    const std::size_t found = _rest.find(marker);
    // Without the marker everything left is consumed, so an unclosed comment ends the catalogue.
    _rest.remove_prefix(found == std::string_view::npos ? _rest.size() : found + marker.size());
  }

  void skipBlanks() {
    for (;;) {
      _rest.remove_prefix(std::min(_rest.find_first_not_of(qav::text::whiteSpace), _rest.size()));
      if (take("//")) {
        skipPast("\n");
      } else if (take("/*")) {
        skipPast("*/");
      } else {
        return;
      }
    }
  }

  bool readEntry(Messages& messages) {
    // The key ends at the line's end as well, so a line without "=" cannot swallow the next entry:
    // after the line `broken`, `ok="x";` is still read.
    const std::string_view key = _rest.substr(0, _rest.find_first_of("=\n"));
    _rest.remove_prefix(key.size());
    if (!take("=")) return false;
    skipBlanks();
    std::string text;
    if (!readQuoted(text)) return false;
    // `emplace` keeps the first text when a key occurs twice.
    messages.emplace(qav::text::trimmed(key), std::move(text));
    skipBlanks();
    // The result is ignored, so the semicolon may be left out.
    take(";");
    return true;
  }

  // A text without its closing quote runs to the end of the file; its entry is dropped, along with
  // whatever followed.
  bool readQuoted(std::string& text) {
    if (!take("\"")) return false;
    while (!_rest.empty()) {
      if (take("\"")) return true;
      if (take("\\n")) {
        text += '\n';
      } else if (take("\\t")) {
        text += '\t';
      } else {
        // Drops the backslash and takes the next character as it is. An escaped backslash followed
        // by n thus gives a backslash and an n, not a line break. Before other characters a
        // backslash is kept.
        if (_rest.starts_with("\\\"") || _rest.starts_with("\\\\")) takeCharacter();
        text += takeCharacter();
      }
    }
    return false;
  }

  std::string_view _rest;
};

std::optional<Messages> readCatalog(std::string_view path) {
  unsigned file = 0;
  if (path.empty() || FAILED(QAVFOpen(path, "r", &file))) return std::nullopt;
  std::size_t size = 0;
  QAVFSize(file, &size);
  std::string text(size, '\0');
  QAVFRead(file, text.data(), text.size(), &size);
  QAVFClose(file);
  // Only the bytes really read are parsed, in case the file shrank after its size was taken.
  return CatalogParser(std::string_view(text).substr(0, size)).parse();
}

// With one parameter, "Hello /p1, /p3" gets the parameter for "/p1" and keeps "/p3" as written,
// since 3 is above `count`. In "/path" no number follows, so `position` stays 0 and the marker is
// kept too. The search continues behind each marker, so markers inside an inserted parameter are
// not replaced.
QAVUnicodeString withParameters(std::string_view text, const QAVUnicodeString* parameters, int count) {
  constexpr std::string_view marker = "/p";
  QAVUnicodeString message;
  for (std::size_t found = 0; parameters && (found = text.find(marker)) != std::string_view::npos;) {
    int position = 0;
    const char* end = std::from_chars(text.data() + found + marker.size(), text.data() + text.size(), position).ptr;
    const auto consumed = static_cast<std::size_t>(end - text.data());
    const bool known = position >= 1 && position <= count;
    message += text.substr(0, known ? found : consumed);
    if (known) message += parameters[position - 1];
    text.remove_prefix(consumed);
  }
  return std::move(message) + text;
}

class Catalogs {
 public:
  /// Never destroyed: messages are built during exit too.
  static Catalogs& instance() {
    static Catalogs& catalogs = *new Catalogs;
    return catalogs;
  }

  /// The message is built under the lock, since the texts go when the catalogues are read again.
  QAVUnicodeString build(std::string_view name, std::string_view key, const QAVUnicodeString* parameters,
                         int parameterCount, std::string_view fallback) {
    const std::lock_guard lock(_mutex);
    auto catalog = _catalogs.find(name);
    // A catalogue without a file is stored with no value, which spares later messages the search.
    if (catalog == _catalogs.end()) catalog = _catalogs.emplace(name, readCatalog(pathOf(name))).first;
    if (!catalog->second) return QAVUnicodeString(fallback);
    const auto message = catalog->second->find(key);
    if (message == catalog->second->end()) return QAVUnicodeString(fallback);
    return withParameters(message->second, parameters, parameterCount);
  }

  void reload() {
    const std::lock_guard lock(_mutex);
    _catalogs.clear();
  }

  void addSearchPath(std::string_view directories) {
    const std::lock_guard lock(_mutex);
    // The semicolons on both sides make the comparison one of whole entries: with ";/opt/nls;"
    // present, "/opt/nl" still counts as new. They also separate the entry from what stands before
    // it.
    const QAVUnicodeString entry = QAVUnicodeString(";") + directories + ';';
    if (_searchPath.SearchSubString(entry) >= 0) return;
    _searchPath += entry;
    std::erase_if(_catalogs, [](const auto& catalog) { return !catalog.second; });
  }

 private:
  QAVUnicodeString pathOf(std::string_view name) const {
    // Catalogues are named after things that files declare; such a name must not lead out of the search path.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
    return QAVFindPath(QAVUnicodeString(name) + ".QAVNls", QAVGetEnv("QAVMsgCatalogPath") + _searchPath);
  }

  std::mutex _mutex;
  QAVUnicodeString _searchPath;
  /// No value for a catalogue that was not found.
  std::map<std::string, std::optional<Messages>, std::less<>> _catalogs;
};

const QAVUnicodeString& libraryDirectory() {
  // The text is never deleted, so it can still be used during exit.
  static const QAVUnicodeString& directory = *[] {
    // Its address lies inside this library, which lets `dladdr` tell the file that the library was
    // loaded from.
    static const char addressInLibrary = 0;
    Dl_info library{};
    std::error_code error;
    if (dladdr(&addressInLibrary, &library) == 0) return new QAVUnicodeString;
    // If the path cannot be resolved, `canonical` gives an empty path, and `AddInstalledDirectory`
    // then adds nothing.
    return new QAVUnicodeString(std::filesystem::canonical(library.dli_fname, error).parent_path().c_str());
  }();
  return directory;
}

/// The loader's path may be relative, so it is resolved before the program can change directory.
[[maybe_unused]] const QAVUnicodeString& libraryDirectoryAtLoad = libraryDirectory();

}  // namespace

QAVUnicodeString QAVMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const QAVUnicodeString* parameters, int parameterCount,
                                             std::string_view fallback) {
  return Catalogs::instance().build(catalog, key, parameters, parameterCount, fallback);
}

void QAVMsgCatalog::AddSearchPath(std::string_view directories) { Catalogs::instance().addSearchPath(directories); }

void QAVMsgCatalog::Reload() { Catalogs::instance().reload(); }

void QAVMsgCatalog::AddInstalledDirectory(std::string_view name) {
  if (!libraryDirectory().empty()) AddSearchPath(QAVMakePath(libraryDirectory(), name));
}
