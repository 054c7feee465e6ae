#pragma once

#include <array>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingQueue.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicQueue.h"

/// Every queue of the dictionary: the references that wait for the end of a load, and the elements to check there.
class NyxDicPendingReferences {
 public:
  /// Marks one load, from its first file to the end of its resolution, so that loads know when they are nested.
  class LoadScope {
   public:
    explicit LoadScope(NyxDicPendingReferences& pending) : _pending(pending) { ++_pending._loadsUnderWay; }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
    ~LoadScope() { --_pending._loadsUnderWay; }

    /// Cleans up after a failure. The entries of the failed load go with its packages; this drops what else could fail
    /// the next load too. Disciplines that wait for their class stay, and a nested load drops nothing, because the load
    /// around it goes on.
    void abandon();
    /// Whether no other load is under way around this one.
    bool isOutermost() const { return _pending._loadsUnderWay == 1; }

   private:
    NyxDicPendingReferences& _pending;
  };

  /// Marks the binding again of an element of a package that stayed, to the elements that a load brought back in place
  /// of those that a removal took (`NyxDicObj::isPlacedByLoadOrder`).
  class RebindingScope {
   public:
    explicit RebindingScope(NyxDicPendingReferences& pending) : _pending(pending) { ++_pending._rebindings; }
    RebindingScope(const RebindingScope&) = delete;
    RebindingScope& operator=(const RebindingScope&) = delete;
    ~RebindingScope() { --_pending._rebindings; }

   private:
    NyxDicPendingReferences& _pending;
  };

  NyxDicPendingQueue& operator[](NyxDicQueue queue) { return _queues[static_cast<std::size_t>(queue)]; }
  const NyxDicPendingQueue& operator[](NyxDicQueue queue) const { return _queues[static_cast<std::size_t>(queue)]; }
  /// What messages call the queue: "member.SuperRef", "_pendingRefBy_href_ObjList".
  static const char* labelOf(NyxDicQueue queue);

  /// Queues the target of one using-attribute mask, until the target is registered or `mask` is removed. Fails when
  /// that using-attribute mask is null or queued already.
  HRESULT addMaskTarget(NyxDicObj& mask, QAVBaseUnknown* usingAttributeMask, const QAVUnicodeString& uuid);

  /// Remembers that a package was removed: the next resolution first queues what lost a link to it, once for any number
  /// of removals.
  void noteRemoval() { _hasRemoval = true; }
  /// Whether a package was removed since the last call.
  bool takeRemoval() { return std::exchange(_hasRemoval, false); }
  bool isLoadUnderWay() const { return _loadsUnderWay > 0; }
  bool isRebinding() const { return _rebindings > 0; }

  /// Takes the element out of every queue.
  void forget(const NyxDicObj& element);
  /// Empties the queues, except the few whose entries only ever leave by being resolved or with their element.
  void reset();
  void clear();

 private:
  std::array<NyxDicPendingQueue, kNyxDicQueueCount> _queues;
  int _loadsUnderWay = 0;
  int _rebindings = 0;
  bool _hasRemoval = false;
};
