#include "platform/system/QAVAbendInfo.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <vector>

namespace {

struct CrashRecords {
  static constexpr std::size_t maxLines = 100;

  /// Never destroyed: contributors may be statics.
  static CrashRecords& instance() {
    static CrashRecords& records = *new CrashRecords;
    return records;
  }

  /// Recursive, because a contributor may log while it dumps.
  std::recursive_mutex mutex;
  std::vector<QAVAbendInfo*> contributors;
  std::deque<std::string> lines;
};

}  // namespace

QAVAbendInfo::QAVAbendInfo(int rank) : _rank(rank) {
  CrashRecords& records = CrashRecords::instance();
  const std::lock_guard lock(records.mutex);
  records.contributors.push_back(this);
}

QAVAbendInfo::QAVAbendInfo(const QAVAbendInfo& other) : QAVAbendInfo(other._rank) {}

QAVAbendInfo::~QAVAbendInfo() {
  CrashRecords& records = CrashRecords::instance();
  const std::lock_guard lock(records.mutex);
  std::erase(records.contributors, this);
}

std::string QAVAbendInfo::CrashReport() {
  CrashRecords& records = CrashRecords::instance();
  const std::lock_guard lock(records.mutex);
  std::string report;
  for (const std::string& line : records.lines) report += line + '\n';
  std::vector<QAVAbendInfo*> contributors = records.contributors;
  std::stable_sort(contributors.begin(), contributors.end(),
                   [](const QAVAbendInfo* a, const QAVAbendInfo* b) { return a->_rank < b->_rank; });
  for (QAVAbendInfo* contributor : contributors) {
    char* text = contributor->Dump();
    if (text) report += text;
    std::free(text);
    if (!report.empty() && report.back() != '\n') report += '\n';
  }
  return report;
}

void QAVSysLogAbend(std::string_view line) {
  CrashRecords& records = CrashRecords::instance();
  const std::lock_guard lock(records.mutex);
  records.lines.emplace_back(line);
  if (records.lines.size() > CrashRecords::maxLines) records.lines.pop_front();
}
