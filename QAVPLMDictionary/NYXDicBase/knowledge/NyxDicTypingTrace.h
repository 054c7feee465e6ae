#pragma once

#include <initializer_list>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"

/// The typing trace, which the dictionary shares with the platform on standard output. An operation that writes to it
/// holds one of these: each message indents what follows, until the operation ends.
class NyxDicTypingTrace : NyxDicNonCopyable {
 public:
  NyxDicTypingTrace() = default;
  ~NyxDicTypingTrace() override;

  /// Writes the pieces as one line, when the trace is active.
  void write(std::initializer_list<std::string_view> pieces);

 private:
  int _messageCount = 0;
};
