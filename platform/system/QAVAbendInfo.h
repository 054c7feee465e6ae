#pragma once

#include <string>
#include <string_view>

/// A contributor to the crash report. An object is registered for as long as it lives, and so is a copy.
class QAVAbendInfo {
 public:
  /// Contributors appear in the report by ascending `rank`.
  explicit QAVAbendInfo(int rank);
  QAVAbendInfo(const QAVAbendInfo& other);
  QAVAbendInfo& operator=(const QAVAbendInfo&) = default;
  virtual ~QAVAbendInfo();

  /// The contribution, allocated with `malloc` for the caller to free; may be null.
  virtual char* Dump() = 0;

  /// The lines given to `QAVSysLogAbend`, then every contribution. A host calls it from its own crash handling.
  static std::string CrashReport();

 private:
  int _rank;
};

/// Keeps a line for the crash report. Only the latest lines are kept.
void QAVSysLogAbend(std::string_view line);
