#pragma once

#include <string_view>
#include <unordered_map>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// The packages that a load has yet to read, without duplicates.
///
/// The primary queue holds file names ("Parts.metadata") for the round under way: those that were asked for, and what
/// they use. The secondary queue holds the bare names of their modelers, for the next round.
class NyxDicPackageQueues {
 public:
  // `requester` is the package whose declaration names the one queued, and empty for the caller of the load. The first
  // one to queue a package is the one remembered.

  /// A name without extension means a ".metadata" file. The package leaves the secondary queue. `S_FALSE` when the file
  /// is queued already.
  HRESULT AddPackageToBeProcessed(std::string_view iPackFileName, std::string_view requester = {});
  /// `S_FALSE` when the package is in either queue already.
  HRESULT AddPackageToBeProcessed_Secondary(const QAVUnicodeString& iName, std::string_view requester = {});

  /// The package that asked for this one first; empty when that was the caller.
  QAVUnicodeString requesterOf(const QAVUnicodeString& packageName) const;

  /// Positions count from 1. Outside the queue: `E_FAIL` and an empty name.
  HRESULT GetPackageToBeProcessed(int position, QAVUnicodeString& name) const;
  HRESULT GetPackageToBeProcessed_Secondary(int position, QAVUnicodeString& name) const;

  int GetSizeOfPackageToBeProcessed() const { return static_cast<int>(_PackageToBeProcessed.size()); }
  int GetSizeOfPackageToBeProcessed_Secondary() const {
    return static_cast<int>(_PackageToBeProcessed_Secondary.size());
  }

  void FlushPackageToBeProcessed() { _PackageToBeProcessed.clear(); }
  void FlushPackageToBeProcessed_Secondary() { _PackageToBeProcessed_Secondary.clear(); }

  /// Makes the secondary queue the primary one. False, and nothing changes, when it is empty.
  bool startNextRound();

 private:
  NyxOrderedSet<QAVUnicodeString> _PackageToBeProcessed;
  NyxOrderedSet<QAVUnicodeString> _PackageToBeProcessed_Secondary;
  /// By package name, for the whole load.
  std::unordered_map<QAVUnicodeString, QAVUnicodeString> _requesters;
};
