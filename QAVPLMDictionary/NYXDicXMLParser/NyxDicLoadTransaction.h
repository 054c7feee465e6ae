#pragma once

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDictionary;

/// A load under way. Unless it is committed, its end removes every package that it began to read, and the references
/// that wait in them. What was loaded before stays.
class NyxDicLoadTransaction {
 public:
  /// The names of the packages, each with what traces call its source.
  using Packages = NyxOrderedMap<QAVUnicodeString, QAVUnicodeString>;

  explicit NyxDicLoadTransaction(NyxDictionary& dictionary);
  NyxDicLoadTransaction(const NyxDicLoadTransaction&) = delete;
  NyxDicLoadTransaction& operator=(const NyxDicLoadTransaction&) = delete;
  ~NyxDicLoadTransaction();

  /// Call it before the package is created, and only for one that is not loaded.
  void beginPackage(const QAVUnicodeString& name, const QAVUnicodeString& source) { _packages.insert({name, source}); }
  /// In the order in which they were begun.
  const Packages& packages() const { return _packages; }

  /// Its resolution has bound what waited, and let it go from the queues: should the load be undone after all, what
  /// was bound to its packages waits again for a later load.
  void resolved() { _isResolved = true; }
  void commit() { _isCommitted = true; }

 private:
  void undo();

  NyxDictionary& _dictionary;
  NyxDicPendingReferences::LoadScope _scope;
  Packages _packages;
  bool _isResolved = false;
  bool _isCommitted = false;
};
