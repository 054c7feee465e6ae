#pragma once

#include <string_view>

#include "platform/text/QAVUnicodeString.h"

/// Translated texts. A catalogue is a file `<name>.QAVNls` of `key="text";` entries, read once. A text may span lines
/// and use the escapes \n, \t, \" and \\; `//` and `/* */` are comments; an entry that is malformed is skipped.
///
/// The first file found is used: along the ";"-separated variable `QAVMsgCatalogPath`, then along what was added here.
class QAVMsgCatalog {
 public:
  /// The text of a key, or `fallback` when there is none. "/p1", "/p2"... in the text stand for the parameters.
  static QAVUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                       const QAVUnicodeString* parameters = nullptr, int parameterCount = 0,
                                       std::string_view fallback = {});

  /// Adds a ";"-separated list of directories to the search. Catalogues that were not found so far are sought again.
  static void AddSearchPath(std::string_view directories);

  /// Forgets every catalogue read so far, so that a host that has installed new texts sees them at the next message.
  static void Reload();

  /// Adds a directory that is installed beside the platform's shared library.
  static void AddInstalledDirectory(std::string_view name);
};
