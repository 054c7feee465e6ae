#include "platform/system/QAVProcess.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/system/QAVAbendInfo.h"

namespace {

using ExitHook = std::pair<int (*)(int), int>;

std::vector<ExitHook>& exitHooks() {
  static auto& hooks = *new std::vector<ExitHook>;
  return hooks;
}

void runLatestExitHook() {
  const auto [hook, argument] = exitHooks().back();
  exitHooks().pop_back();
  hook(argument);
}

}  // namespace

unsigned QAVGetProcessId() { return static_cast<unsigned>(getpid()); }

bool QAVSysIsProcessAlive(unsigned processId) {
  // To kill(), zero and the negative numbers mean groups of processes.
  const auto id = static_cast<pid_t>(processId);
  return id > 0 && (kill(id, 0) == 0 || errno == EPERM);
}

void QAVCallOnExit(int (*hook)(int), int argument) {
  std::vector<ExitHook>& hooks = exitHooks();
  if (!hook || std::find(hooks.begin(), hooks.end(), ExitHook(hook, argument)) != hooks.end()) return;
  // One registration per hook keeps each in its place among the destructors of statics.
  if (std::atexit(runLatestExitHook) == 0) hooks.emplace_back(hook, argument);
}

void QAVTerminate(std::string_view reason) {
  if (!reason.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(reason.size()), reason.data());
  std::fputs(QAVAbendInfo::CrashReport().c_str(), stderr);
  std::fflush(nullptr);
  std::abort();
}
