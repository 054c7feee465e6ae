#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/text/QAVUnicodeString.h"

/// What is traced and where it goes, read from the environment while the library loads.
///
/// It is never destroyed, so any static object may trace while it is built or destroyed. Its files are closed when the
/// library is unloaded; a later line goes to standard error.
class NyxDicTraceConfig {
 public:
  using ErrorListener = void (*)(std::string_view text);

  static NyxDicTraceConfig& get();

  bool isEnabled() const { return _isEnabled; }
  /// `method` is a qualified name or a signature; it is only looked at when methods are listed.
  bool isActive(int level, const char* method) const;
  bool showsLineNumbers() const { return _showsLineNumbers; }
  bool printsCallStacks() const { return _printsCallStacks; }
  int adminTraceLevel() const { return _adminTraceLevel; }
  int loadedMetadataLogLevel() const { return _loadedMetadataLogLevel; }
  int loadedAdminLogLevel() const { return _loadedAdminLogLevel; }

  /// To the trace file, or to standard error when there is none.
  void writeTrace(std::string_view line);
  bool hasWarningsFile() const { return _warningsFile != 0; }
  /// To the warnings file, when there is one.
  void writeWarning(std::string_view line);
  void closeFiles();

  /// The listener gets the text of every error line, without its prefix.
  void setErrorListener(ErrorListener listener) { _errorListener = listener; }
  void notifyError(std::string_view text) const;

 private:
  NyxDicTraceConfig();

  /// The part of the set-up that may itself trace, and so needs a finished object.
  void InitTraces();
  void readTracedMethods(const QAVUnicodeString& path);

  const bool _printsCallStacks;
  const bool _isEnabled;
  const bool _showsLineNumbers;
  const int _traceLevel;
  const int _adminTraceLevel;
  const int _loadedMetadataLogLevel;
  const int _loadedAdminLogLevel;
  bool _needsInit = true;
  std::set<std::string> _tracedMethods;
  unsigned _traceFile = 0;
  unsigned _warningsFile = 0;
  ErrorListener _errorListener = nullptr;
};
