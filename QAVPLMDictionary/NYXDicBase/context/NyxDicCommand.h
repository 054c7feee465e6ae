#pragma once

#include "platform/host/QAVCommand.h"

/// Waits for the host's first idle notification, which marks the end of the user's login.
class NyxDicCommand final : public QAVCommand {
  QAV_DECLARE_CLASS(NyxDicCommand, QAVCommand);

  /// Subscribes a command to the main application. Does nothing when the host has none, or a command is waiting.
  static void subscribe();

  /// Ends the login time. The command unsubscribes and is destroyed.
  void OnIdleCB();

 private:
  NyxDicCommand() : QAVCommand("IdleToLoadCompleteMetadataCache") {}

  bool _isTimed = false;
};
