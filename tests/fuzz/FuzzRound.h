#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/component/QAVRef.h"

/// One input's turn: a new dictionary on a private copy of the example installation.
///
/// When the round ends, whatever got loaded is questioned and written out, and a package known to be good must still
/// load and answer. The dictionary is then destroyed, so that the sanitizers see what it leaves behind.
class FuzzRound {
 public:
  FuzzRound();
  ~FuzzRound();

  NyxDictionary& dictionary() const { return *_dictionary; }

  /// Replaces the dictionary by a new one, which reads the installation's settings text files again. The one replaced
  /// is questioned first, as at the end of the round. One made for the factory is filled by a provider, and has no
  /// administration.
  void restart(bool fromFactory);

  /// Files are named from the root of the installation.
  static QAVUnicodeString path(std::string_view file);
  static void write(std::string_view file, std::string_view text);
  static std::string read(std::string_view file);
  /// Puts the file back as the example installation has it, or removes it where the example has none.
  static void restore(std::string_view file);

 private:
  void questionPackages() const;

  QAVRef<NyxDictionary> _dictionary;
};

/// Copies a file, or a directory with all it holds, over what `to` holds. A file whose copy a signal cuts short is
/// copied again: libFuzzer's `-timeout` sends SIGALRM without SA_RESTART, and the standard library does not retry the
/// call that copies a file's content, which would leave the file empty.
void copyOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// What each target does with an input.
void fuzz(FuzzRound& round, std::string_view input);

/// For a target whose seeds no file of the example installation holds, because the library writes them itself: adds
/// them to the corpus directories among libFuzzer's arguments. Call it from `LLVMFuzzerInitialize`, which libFuzzer
/// runs before it reads them.
void addSeeds(int argc, char** argv, const std::vector<std::string>& seeds);
