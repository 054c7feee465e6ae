#pragma once

#include <cstdint>
#include <optional>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

/// The labels found so far for one member of a class: the one in the declaring class, and one for each other class
/// through which it was seen. Each distinct text is kept once.
///
/// A class is known by its creation number, never by its address, so it may be removed at any time.
class NyxDicLabelCache {
 public:
  /// The label in the declaring class: no value until it has been looked up, empty when there is none.
  const std::optional<QAVUnicodeString>& declared() const { return _NLSValue; }
  void setDeclared(QAVUnicodeString label) { _NLSValue = std::move(label); }

  /// The label kept for a class, or null. The pointer is good until the next `add`.
  const QAVUnicodeString* find(const NyxDicEmofObject& context) const;
  void add(const NyxDicEmofObject& context, const QAVUnicodeString& label);

  /// Traces the content at level 0, as that of the member named `memberTag`.
  void dump(const QAVUnicodeString& memberTag) const;

 private:
  /// The label number of a class that shows the declared label. The other labels count from 1.
  static constexpr std::size_t kDeclaredLabel = 0;

  struct Context {
    NyxDicIdentificator name;
    std::size_t labelNumber = kDeclaredLabel;
  };

  std::size_t numberOf(const QAVUnicodeString& label);

  std::optional<QAVUnicodeString> _NLSValue;
  NyxOrderedMap<std::uint64_t, Context> _contexts;
  NyxOrderedMap<QAVUnicodeString, std::size_t> _overloadedLabels;
};
