#include "QAVPLMDictionary/NYXDicTools/NyxDicTimer.h"

void NyxDicTimer::Start() {
  ++_count;
  _start = QAVGetTimes(_identifier);
}

void NyxDicTimer::Stop() {
  const QAVTimes end = QAVGetTimes(_identifier);
  _total.processor += end.processor - _start.processor;
  _total.elapsed += end.elapsed - _start.elapsed;
}

void NyxDicTimer::Reset() {
  _count = 0;
  _total = {};
}

void NyxDicTimer::GetTime(unsigned long& cpu, unsigned long& elapsed, int& count) const {
  cpu = _total.processor;
  elapsed = _total.elapsed;
  count = _count;
}

void NyxDicTimer::GetValues(unsigned& identifier, QAVString& label, QAVString& note) const {
  identifier = _identifier;
  label = _label;
  note.clear();
}

int NyxDicTimer::Compare(const NyxDicTimer* a, const NyxDicTimer* b) {
  if (!a || !b || a->_total.elapsed == b->_total.elapsed) return 0;
  return a->_total.elapsed < b->_total.elapsed ? -1 : 1;
}
