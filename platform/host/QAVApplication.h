#pragma once

#include <functional>
#include <vector>

#include "platform/component/QAVRef.h"
#include "platform/host/QAVCommand.h"

enum QAVSubscribeType { QAVSubscribeIdle };

/// The host's event loop, as libraries see it. A host that has one sets `QAVHost::mainApplication`, and calls
/// `Notify(QAVSubscribeIdle)` whenever it has nothing to do.
class QAVApplication {
 public:
  QAVApplication() = default;
  QAVApplication(const QAVApplication&) = delete;
  QAVApplication& operator=(const QAVApplication&) = delete;
  /// Stops being the main application.
  ~QAVApplication();

  /// Null when the host has none.
  static QAVApplication* MainApplication();

  /// Runs `callback` at each notification of that type, and holds a reference on the command, until it is unsubscribed.
  void Subscribe(QAVSubscribeType type, QAVCommand* command, std::function<void()> callback);
  void RemoveSubscribe(QAVSubscribeType type, const QAVCommand* command);

  /// Calls the subscribers in order. They may subscribe and unsubscribe; a new one waits for the next notification.
  void Notify(QAVSubscribeType type);

 private:
  struct Subscription {
    unsigned number;
    QAVSubscribeType type;
    QAVRef<QAVCommand> command;
    std::function<void()> callback;
  };

  std::vector<Subscription> _subscriptions;
  unsigned _lastNumber = 0;
};
