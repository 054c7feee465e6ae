#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolutionStep.h"
#include "platform/component/QAVRef.h"

/// One step being run: the walk that all steps share.
class NyxDicStepRun {
 public:
  /// The applied entries that stay in their queues until the outcome of the resolution is known: all, if it is nested.
  struct Applied {
    NyxDicPendingQueue* queue;
    NyxDicPendingEntry entry;
    QAVRef<NyxDicObj> keptAlive;  ///< Entries are known by their element's address, which must not be reused.
  };
  using Journal = std::vector<Applied>;

  NyxDicStepRun(NyxDictionary& dictionary, const NyxDicResolutionStep& step, Journal& journal, bool isNested)
      : _dictionary(dictionary), _step(step), _journal(journal), _isNested(isNested) {}

  HRESULT run();
  /// After a failure: the source of the entry that ended the walk, else that of the first one that still waits. Null
  /// for a step without a queue.
  NyxDicObj* faultyElement() const;

  // For the hooks and solvers of the step

  NyxDictionary& dictionary() const { return _dictionary; }
  NyxDicQueue queueId() const { return *_step.queue; }
  const NyxDicPendingQueue& queue() const { return editQueue(); }
  /// Lets go of every entry, resolved or not.
  void emptyQueue();

  /// Remembers a failure that is not to end the walk, for the `after` hook to judge.
  void noteSetback() { _hadSetback = true; }
  bool hadSetback() const { return _hadSetback; }

 private:
  NyxDicPendingQueue& editQueue() const;
  HRESULT visit(const NyxDicPendingEntry& entry, int position);
  void retire(const NyxDicPendingEntry& entry, HRESULT result);
  void journal(const NyxDicPendingEntry& entry);
  void reportFailure(const NyxDicObj& source) const;

  NyxDictionary& _dictionary;
  const NyxDicResolutionStep& _step;
  Journal& _journal;
  const bool _isNested;
  bool _hadSetback = false;
  QAVRef<NyxDicObj> _failedSource;
};
