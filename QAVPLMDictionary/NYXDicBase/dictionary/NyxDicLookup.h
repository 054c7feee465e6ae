#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicObj;
class NyxDicObjNameIndex;
class NyxDicTypeLocator;
class NyxDictionary;

/// What a lookup asks for. An extension counts as a class; a generic class is either of them, or a relation class.
enum class NyxDicSought { Class, Extension, GenericClass, RelationClass, PathType, GlobalSimple };

/// Finds by name what packages declare, and loads the package of what is missing.
///
/// A hit costs one hash of the name and no allocation. A miss loads only outside build-time mode, when the locator
/// knows the name, and when the dictionary is in factory mode or keeps its cache package by package. A whole load, its
/// resolution included, then runs inside the call.
class NyxDicLookup {
 public:
  using Sought = NyxDicSought;

  explicit NyxDicLookup(NyxDictionary& dictionary);

  /// The locator is not owned. Without one, no miss loads anything.
  void setLocator(const NyxDicTypeLocator* locator) { _locator = locator; }

  /// Null for a miss. See `NyxDictionary` for the two flags.
  NyxDicObj* find(Sought sought, const QAVUnicodeString& name, bool loadIfNeeded, bool forConvergenceOnly) {
    // A hit is the search of the registry alone: what a miss needs is out of line.
    NyxDicObj* const found = name.empty() ? nullptr : findRegistered(sought, name);
    return found ? found : findMissing(sought, name, loadIfNeeded, forConvergenceOnly);
  }
  /// Whether the locator knows a type of that name, loaded or not.
  bool isIndexed(const QAVUnicodeString& name) const;
  /// Of several disciplines, the last one registered. Never loads.
  NyxDicObj* findDiscipline(const QAVUnicodeString& name) const;

  /// Loads a package that a lookup has missed, and gives the result of the load. Gives nothing, and loads nothing,
  /// while such a load of the same package is under way: its resolution may well miss the same name again. Nor does it
  /// load for a nested resolution that is bound to fail. Unless `tellsMisses`, a package file that is not found is left
  /// for the caller to report.
  std::optional<HRESULT> loadOnDemand(const QAVUnicodeString& packageName, bool fromRunTimeView,
                                      bool tellsMisses = false);

 private:
  struct Rule;

  /// The rule of each `Sought`.
  static const Rule& ruleOf(Sought sought);
  NyxDicObj* findRegistered(Sought sought, const QAVUnicodeString& name) const;
  /// `find` after a miss of the registry, or without a name.
  NyxDicObj* findMissing(Sought sought, const QAVUnicodeString& name, bool loadIfNeeded, bool forConvergenceOnly);
  bool canLoad() const;
  bool loadPackageOf(const Rule& rule, const QAVUnicodeString& name);

  NyxDictionary& _dictionary;
  const NyxDicObjNameIndex& _objectsByName;
  const NyxDicTypeLocator* _locator = nullptr;
  NyxOrderedSet<QAVUnicodeString> _packagesBeingLoaded;
};

/// The error line for a lookup without a name. `timesReported` is the caller's count: the call stack comes with the
/// first ten.
HRESULT refuseMissingName(int& timesReported);
