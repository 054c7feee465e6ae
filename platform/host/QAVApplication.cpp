#include "platform/host/QAVApplication.h"

#include <algorithm>

#include "platform/host/QAVHost.h"

QAVApplication::~QAVApplication() {
  if (MainApplication() == this) QAVHost::current().mainApplication = nullptr;
}

QAVApplication* QAVApplication::MainApplication() { return QAVHost::current().mainApplication; }

void QAVApplication::Subscribe(QAVSubscribeType type, QAVCommand* command, std::function<void()> callback) {
  if (!command || !callback) return;
  _subscriptions.push_back({++_lastNumber, type, QAVRef<QAVCommand>::retain(command), std::move(callback)});
}

void QAVApplication::RemoveSubscribe(QAVSubscribeType type, const QAVCommand* command) {
  std::erase_if(_subscriptions, [&](const Subscription& s) { return s.type == type && s.command == command; });
}

void QAVApplication::Notify(QAVSubscribeType type) {
  // The copy keeps each command and callback alive while it runs.
  for (const Subscription& called : std::vector(_subscriptions)) {
    const auto isCalled = [&](const Subscription& s) { return s.number == called.number; };
    if (called.type == type && std::any_of(_subscriptions.begin(), _subscriptions.end(), isCalled)) called.callback();
  }
}
