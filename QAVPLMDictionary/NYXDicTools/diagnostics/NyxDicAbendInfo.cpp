/*
 * Keeps a bounded list of recent events and, on a crash, writes them to a log file and returns a
 * short report. AddAbendInfo fills the list and evicts through makeRoom; Dump writes the log
 * first, because the report quotes its path. These methods do nothing unless an instance is
 * registered in activeAbendInfo, which the constructor sets and the destructor clears.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"

#include <algorithm>
#include <cstring>

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/system/QAVFileSystem.h"

namespace {

constexpr int kCrashReportRank = 150;
constexpr std::size_t kEventCapacity = 100;
constexpr int kLongestReportedEvent = 130;

/// Cleared by the destructor, so that a crash report in the middle of a teardown reads nothing that is gone.
constinit NyxDicAbendInfo* activeAbendInfo = nullptr;
int (*reportSizeSource)() = nullptr;

}  // namespace

NyxDicAbendInfo::NyxDicAbendInfo() : QAVAbendInfo(kCrashReportRank) { activeAbendInfo = this; }

NyxDicAbendInfo::~NyxDicAbendInfo() { activeAbendInfo = nullptr; }

NyxDicAbendInfo* NyxDicAbendInfo::active() { return activeAbendInfo; }

void NyxDicAbendInfo::setReportSizeSource(int (*source)()) { reportSizeSource = source; }

int NyxDicAbendInfo::AddAbendInfo(const QAVUnicodeString& iInfo, unsigned char iIsPersistent) {
  if (!activeAbendInfo) return 0;
  if (iInfo.empty()) {
    NYX_WARNING("Input argument 'iInfo' is NULL");
  } else {
    if (_events.size() >= kEventCapacity) makeRoom();
    // Numbers keep counting across evictions, so gaps in the log show where events were dropped.
    _events.push_back({iInfo, ++_lastSequenceNumber, iIsPersistent != 0});
  }
  return static_cast<int>(_events.size());
}

void NyxDicAbendInfo::makeRoom() {
  // Starts where the last search stopped, since the events it passed over are persistent and need
  // no second look.
  const auto evictable = std::find_if(_events.begin() + _firstEvictable, _events.end(),
                                      [](const Event& event) { return !event.isPersistent; });
  if (evictable != _events.end()) _firstEvictable = evictable - _events.begin();
  // With no evictable event left, the persistent one at this index goes instead. After erasing the
  // last element the index equals the size, and the push that follows in AddAbendInfo makes it
  // valid again.
  _events.erase(_events.begin() + _firstEvictable);
}

void NyxDicAbendInfo::DumpLogFile(const QAVUnicodeString& iDirectory) {
  if (!activeAbendInfo) return;
  const QAVUnicodeString directory = iDirectory.empty() ? variableValue("QAVTemp") : iDirectory;
  _logFilePath = timeStampedPath(directory, ".log");
  // An existing file of that name is kept as it is, and the path stays set for the report.
  if (directory.empty() || SUCCEEDED(QAVGetFileInfo(_logFilePath))) return;

  NyxDicFile file(_logFilePath, NyxDicFile::Create);
  if (!file.isOpen()) {
    NYX_ERROR("QAVFOpen ('" << _logFilePath << "') failed !");
    return;
  }
  for (const Event& event : _events) {
    const QAVUnicodeString line = "[" + mq::string_algo::toString(event.sequenceNumber) + "] " + event.text;
    // Flushes line by line, so a later failure does not hold back the lines before it.
    if (FAILED(file.writeLn(line)) || FAILED(file.flush())) {
      NYX_ERROR("QAVFWrite ('" << line << "') failed, File = '" << _logFilePath << "'");
      return;  // The error line has just changed the list.
    }
  }
}

char* NyxDicAbendInfo::Dump() {
  // Allocated even when empty, so either return gives a string from malloc that the caller can
  // free.
  if (!activeAbendInfo) return strdup("");
  DumpLogFile("");
  const int limit = reportSizeSource ? reportSizeSource() : kDefaultReportSize;
  QAVUnicodeString report = "\nLog file='" + _logFilePath + "'";
  // Newest first, so a tight limit drops the oldest events.
  for (auto event = _events.rbegin(); event != _events.rend(); ++event) {
    const QAVUnicodeString piece = "\n" + event->text.SubString(0, kLongestReportedEvent);
    // Stops at the first piece that does not fit whole. With a limit of 300 and a 40-character
    // heading, one 131-character piece gives 171; a second would give 302 and is left out.
    if (report.GetLengthInChar() + piece.GetLengthInChar() >= limit) break;
    report += piece;
  }
  return strdup(report.c_str());
}
