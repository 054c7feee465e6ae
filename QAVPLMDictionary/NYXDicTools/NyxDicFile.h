#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A text file that is open for writing for as long as the object lives. When it cannot be opened, every write fails.
class NyxDicFile : public NyxDicNonCopyable {
 public:
  enum Mode { Create, Append };

  NyxDicFile(const QAVUnicodeString& path, Mode mode);
  ~NyxDicFile() override;

  bool isOpen() const { return _descriptor != 0; }
  /// For those who write to the file themselves; 0 when it is not open.
  unsigned descriptor() const { return _descriptor; }
  HRESULT write(std::string_view text);
  /// Writes the text and a line feed.
  HRESULT writeLn(std::string_view text);
  /// Writes are buffered: this tells whether they have reached the file.
  HRESULT flush();
  /// Closes the file early, for a caller that must know whether everything was written.
  HRESULT close();

 private:
  unsigned _descriptor = 0;
};
