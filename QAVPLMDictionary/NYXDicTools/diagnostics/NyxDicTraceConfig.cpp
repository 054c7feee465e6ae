/*
 * Reads the environment switches once and owns the files that trace lines go to. The constructor
 * only fills the constant settings; opening files and loading the method list come afterwards,
 * since those steps may trace and so come back through `get`. Once set up, the object answers
 * level and method queries, routes finished lines, and publishes two flags that let the macros
 * skip silent traces cheaply.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTraceConfig.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/TextFile.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVPath.h"

namespace {

int numberInVariable(const char* name) {
  int number = 0;
  variableValue(name).ConvertToNum(&number);
  return number;
}

/// Opens a file for trace lines and tells the user where they went. 0 when it cannot be opened.
unsigned openTraceFile(const QAVUnicodeString& path) {
  unsigned file = 0;
  QAVOmxTextStream note;
  note << "NyxDicData::InitTraces (" << __LINE__ << ") - ";
  if (SUCCEEDED(QAVFOpen(path, "w", &file))) {
    note << "Traces will be logged into file [" << file << "] " << path;
  } else {
    note << "Could not open traces file " << path;
  }
  writeLineToStandardError(note.view());
  return file;
}

/// Flushed at once: the lines that matter most are the last ones before a crash.
void writeLineToFile(unsigned file, std::string_view line) {
  QAVFWrite(file, std::string(line) + '\n');
  QAVFFlush(file);
}

/// Reads the switches before the library's other static objects are built, and closes the files after they are gone.
struct TraceConfigLifetime {
  TraceConfigLifetime() { NyxDicTraceConfig::get(); }
  ~TraceConfigLifetime() { NyxDicTraceConfig::get().closeFiles(); }
};
// Objects with a lower priority number are built earlier, and those without one come later;
// destruction runs in reverse, so the files stay open for the others.
[[gnu::init_priority(200)]] const TraceConfigLifetime traceConfigLifetime;

}  // namespace

NyxDicTraceConfig& NyxDicTraceConfig::get() {
  static NyxDicTraceConfig& config = *new NyxDicTraceConfig;
  // Kept out of the static's initialiser, because a trace during the set-up calls `get` again, and
  // re-entering an initialiser that is still running is undefined behaviour.
  if (config._needsInit) config.InitTraces();
  return config;
}

NyxDicTraceConfig::NyxDicTraceConfig()
    : _printsCallStacks(isVariableSet("NYXDIC_EnablePrintCallStack")),
      _isEnabled(isVariableSet("NYXDIC_EnableTraces") || _printsCallStacks || isVariableSet("NYXDIC_TRACE_METHODS")),
      _showsLineNumbers(!isVariableSet("NYXDIC_TRACE_NoLineNb")),
      _traceLevel(numberInVariable("NYXDIC_TRACE_LEVEL")),
      _adminTraceLevel(numberInVariable("NYXDIC_ADMIN_TRACE_LEVEL")),
      _loadedMetadataLogLevel(numberInVariable("NYXDIC_LOG_LOADED_METADATA")),
      _loadedAdminLogLevel(numberInVariable("NYXDIC_LOG_LOADED_ADMIN")) {}

void NyxDicTraceConfig::InitTraces() {
  // Cleared first, so that a nested `get` from a warning below returns the object instead of
  // starting the set-up again.
  _needsInit = false;
  if (const QAVUnicodeString target = variableValue("NYXDIC_TRACE_ON_FILE"); !target.empty()) {
    // The value "1" asks for a generated, time-stamped name; another non-empty value is itself the
    // path.
    _traceFile = openTraceFile(target == "1" ? timeStampedPath(outputDirectoryFromEnvironment(), ".traces") : target);
  }
  if (!variableValue("NYXDIC_LOG_WARNING").empty()) {
    _warningsFile = openTraceFile(QAVMakePath(outputDirectoryFromEnvironment(), "QAVPLMDictionary.warnings"));
  }
  // Comes after the files are opened, so that a warning about the list can go into them, and
  // before the flags, as the second one depends on the list.
  if (isVariableSet("NYXDIC_TRACE_METHODS")) readTracedMethods(variableValue("NYXDIC_TRACE_METHODS"));

  NyxDicTrace::mayBeEnabled = _isEnabled;
  // Leaves `_isEnabled` out, as entry and exit lines do not need it. With only
  // `NYXDIC_TRACE_LEVEL` set to 2, `mayBeEnabled` becomes false and this flag true.
  NyxDicTracer::mayBeActive = _traceLevel >= NyxDicTrace::kCallLevel || !_tracedMethods.empty();
}

void NyxDicTraceConfig::readTracedMethods(const QAVUnicodeString& path) {
  QAVUnicodeString text;
  const TextFileStatus status = readTextFile(path, text);
  if (status == TextFileStatus::CannotOpen) NYX_WARNING(" Could not open file " << path << ".");
  if (status == TextFileStatus::CannotRead) NYX_WARNING(" Could not read from file " << path << ".");
  for (const QAVUnicodeString& method : settingLines(text)) _tracedMethods.insert(method.str());
}

bool NyxDicTraceConfig::isActive(int level, const char* method) const {
  if (level <= _traceLevel) return true;
  // Taking the qualified name out of a signature costs time, so it is done only when methods are
  // listed.
  return method && !_tracedMethods.empty() && _tracedMethods.contains(qualifiedMethodName(method));
}

void NyxDicTraceConfig::writeTrace(std::string_view line) {
  if (_traceFile) {
    writeLineToFile(_traceFile, line);
  } else {
    writeLineToStandardError(line);
  }
}

void NyxDicTraceConfig::writeWarning(std::string_view line) {
  if (_warningsFile) writeLineToFile(_warningsFile, line);
}

void NyxDicTraceConfig::closeFiles() {
  // The handle is 0 before the close, so later lines fall back to standard error and a repeated
  // call closes nothing twice.
  if (_traceFile) QAVFClose(std::exchange(_traceFile, 0));
  if (_warningsFile) QAVFClose(std::exchange(_warningsFile, 0));
}

void NyxDicTraceConfig::notifyError(std::string_view text) const {
  if (_errorListener) _errorListener(text);
}
