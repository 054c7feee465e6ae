/*
 * Steps a profiling timer in and out over a handler's life and over its callbacks, and dumps the
 * timers when the handler dies; the switch is read once at construction, so each step in is
 * matched by a step out.
 */
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicHandlerTimers.h"

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"

NyxDicHandlerTimers::NyxDicHandlerTimers(const char* handlerName)
    : _handlerName(handlerName), _isOn(NyxDicEnvVarMgr::getInstance().dumpPerfoLoadStream()) {
  if (_isOn) NyxDicProfiling::StepIn(labelOf(""));
}

NyxDicHandlerTimers::~NyxDicHandlerTimers() {
  if (!_isOn) return;
  NyxDicProfiling::StepOut(labelOf(""));
  // For a handler named H the caller reads "H::~H".
  const QAVString caller = QAVString(_handlerName) + "::~" + _handlerName;
  for (const char* callback : {"", kStartElement, kEndElement, kCharacters})
    NyxDicProfiling::Dump(labelOf(callback), caller);
}

NyxDicHandlerTimers::Scope::Scope(const NyxDicHandlerTimers& timers, const char* callback) {
  if (!timers._isOn) return;
  _label = timers.labelOf(callback);
  NyxDicProfiling::StepIn(_label);
}

NyxDicHandlerTimers::Scope::~Scope() {
  if (!_label.empty()) NyxDicProfiling::StepOut(_label);
}
