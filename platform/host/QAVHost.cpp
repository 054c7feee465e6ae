#include "platform/host/QAVHost.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

/// Empty when the user has none. A relative value does not count, by the XDG rules.
QAVUnicodeString userCacheRoot() {
  if (QAVUnicodeString root = QAVGetEnv("XDG_CACHE_HOME"); root.view().starts_with('/')) return root;
  const QAVUnicodeString home = QAVGetEnv("HOME");
  return home.empty() ? home : QAVMakePath(home, ".cache");
}

}  // namespace

QAVHost& QAVHost::current() {
  static QAVHost& host = *new QAVHost;
  return host;
}

QAVUnicodeString QAVGetAppName() { return QAVHost::current().applicationName; }

bool QAVSysGetBatchMode() { return QAVHost::current().batchMode; }

bool QAVDevelopmentStage() { return QAVHost::current().developmentStage; }

QAVROLevelInfo QAVGetQAVROLevelInfo() { return QAVHost::current().level; }

void QAVShowMessageBox(const QAVUnicodeString& caption, const QAVUnicodeString& text) {
  if (const auto& show = QAVHost::current().messageBox) return show(caption, text);
  std::fprintf(stderr, "%s\n%s\n", caption.c_str(), text.c_str());
}

void QAVSleep(unsigned milliseconds) {
  if (const auto& sleep = QAVHost::current().sleep) return sleep(milliseconds);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

QAVUnicodeString QAVOmyExposedDictionaryCacheServices::GetCacheDirectoryPath() {
  if (const QAVUnicodeString& chosen = QAVHost::current().cacheDirectory; !chosen.empty()) return chosen;
  const QAVUnicodeString root = userCacheRoot();
  const QAVUnicodeString directory = QAVMakePath(root, "QAVCache");
  return !root.empty() && SUCCEEDED(QAVCreatePrivateDirectory(directory)) ? directory : QAVGetTempDirectory();
}
