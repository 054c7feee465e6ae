#pragma once

#include <functional>

#include "platform/text/QAVUnicodeString.h"

class QAVApplication;

/// The release of the host platform.
struct QAVROLevelInfo {
  int version = 6;
  int release = 1;
};

/// What a host program tells the libraries that it runs. Set the fields at start-up, before other threads exist; the
/// libraries read them through the functions below.
struct QAVHost {
  /// The one host of the process. It is never destroyed.
  static QAVHost& current();

  /// Empty in a process that has no user to talk to.
  QAVUnicodeString applicationName;
  bool batchMode = false;
  /// Turns on the checks and messages meant for developers.
  bool developmentStage = false;
  QAVROLevelInfo level;
  /// Not owned.
  QAVApplication* mainApplication = nullptr;
  /// When empty: a private directory below `XDG_CACHE_HOME` or ~/.cache.
  QAVUnicodeString cacheDirectory;
  /// Shows an error and waits for the user. When empty the error goes to standard error.
  std::function<void(const QAVUnicodeString& caption, const QAVUnicodeString& text)> messageBox;
  /// When empty the thread sleeps.
  std::function<void(unsigned milliseconds)> sleep;
};

QAVUnicodeString QAVGetAppName();
bool QAVSysGetBatchMode();
bool QAVDevelopmentStage();
QAVROLevelInfo QAVGetQAVROLevelInfo();
void QAVShowMessageBox(const QAVUnicodeString& caption, const QAVUnicodeString& text);
void QAVSleep(unsigned milliseconds);

class QAVOmyExposedDictionaryCacheServices {
 public:
  /// The host's cache directory. The default one is created at need; the temporary directory stands in when it cannot
  /// be.
  static QAVUnicodeString GetCacheDirectoryPath();
};
