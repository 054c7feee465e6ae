#pragma once

#include "platform/component/QAVBaseUnknown.h"
#include "platform/text/QAVString.h"

/// A piece of work that the host's application calls back.
class QAVCommand : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(QAVCommand, QAVBaseUnknown);

  explicit QAVCommand(QAVString name) : _name(std::move(name)) {}

  const QAVString& GetName() const { return _name; }

  /// Gives up the creator's reference. Safe inside a callback: the application holds the command until that returns.
  void RequestDelayedDestruction() { Release(); }

 private:
  QAVString _name;
};
