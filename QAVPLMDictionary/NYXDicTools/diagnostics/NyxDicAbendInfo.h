#pragma once

#include <cstddef>
#include <vector>

#include "platform/system/QAVAbendInfo.h"
#include "platform/text/QAVUnicodeString.h"

/// The dictionary's last hundred significant events, for the host's crash report and for a log file.
class NyxDicAbendInfo : public QAVAbendInfo {
 public:
  static constexpr int kDefaultReportSize = 300;

  NyxDicAbendInfo();
  NyxDicAbendInfo(const NyxDicAbendInfo&) = default;
  NyxDicAbendInfo& operator=(const NyxDicAbendInfo&) = default;
  /// A process has one list. From its destruction until the next is constructed, every operation does nothing.
  ~NyxDicAbendInfo() override;

  /// The list of the dictionary, from the start of the dictionary's construction on; null when there is none.
  static NyxDicAbendInfo* active();

  /// Stores an event, unless its text is empty, and gives the number of events held. When the list is full the oldest
  /// event that is not persistent goes; a persistent one only when there is no other.
  int AddAbendInfo(const QAVUnicodeString& iInfo, unsigned char iIsPersistent);

  /// Writes the log file into `QAVTemp` and gives the text for the crash report: the path of that file, then as many of
  /// the newest events as fit in the report size. The caller frees it with `free`.
  char* Dump() override;

  /// Writes every event to a new file, named after the time, in `iDirectory` or else in `QAVTemp`. An existing file is
  /// left alone.
  void DumpLogFile(const QAVUnicodeString& iDirectory);

  /// Lets the settings, which stand above this class, decide the report size.
  static void setReportSizeSource(int (*source)());

 private:
  struct Event {
    QAVUnicodeString text;
    int sequenceNumber;
    bool isPersistent;
  };

  void makeRoom();

  std::vector<Event> _events;
  std::ptrdiff_t _firstEvictable = 0;  ///< Every event before this index is persistent.
  int _lastSequenceNumber = 0;
  QAVUnicodeString _logFilePath;
};
