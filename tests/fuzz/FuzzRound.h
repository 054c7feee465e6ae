#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

  /// Files are named from the root of the installation.
  QAVUnicodeString path(std::string_view file) const;
  void write(std::string_view file, std::string_view text) const;

 private:
  QAVRef<NyxDictionary> _dictionary;
};

/// What each target does with an input.
void fuzz(const FuzzRound& round, std::string_view input);
