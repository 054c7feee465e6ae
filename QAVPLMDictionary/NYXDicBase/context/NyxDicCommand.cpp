#include "QAVPLMDictionary/NYXDicBase/context/NyxDicCommand.h"

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "platform/host/QAVApplication.h"

namespace {

constexpr char kIdleTimerLabel[] = "From_SubscribeIdle_To_OnIdleCB";

/// Holds the creator's reference.
constinit NyxDicCommand* waitingCommand = nullptr;

}  // namespace

void NyxDicCommand::subscribe() {
  QAVApplication* application = QAVApplication::MainApplication();
  if (!application || waitingCommand) return;

  NyxDicCommand* command = waitingCommand = new NyxDicCommand;
  application->Subscribe(QAVSubscribeIdle, command, [command] { command->OnIdleCB(); });
  command->_isTimed = NyxDicEnvVarMgr::getInstance().perfoTimer();
  if (command->_isTimed) NyxDicProfiling::StepIn(kIdleTimerLabel);
}

void NyxDicCommand::OnIdleCB() {
  if (QAVApplication* application = QAVApplication::MainApplication()) {
    application->RemoveSubscribe(QAVSubscribeIdle, this);
  }
  if (!waitingCommand) return;

  NyxDicData::env().endLogin();
  if (_isTimed) {
    NyxDicProfiling::StepOut(kIdleTimerLabel);
    NyxDicProfiling::Dump(kIdleTimerLabel, "NyxDicCommand::OnIdleCB");
    NyxDicProfiling::Reset(kIdleTimerLabel);
  }
  waitingCommand = nullptr;
  RequestDelayedDestruction();
}
