#pragma once

#include "platform/text/QAVUnicodeString.h"

/// Knows which package declares a type that is not loaded: all that lookups need of the metadata index.
class NyxDicTypeLocator {
 public:
  virtual ~NyxDicTypeLocator() = default;

  /// Whether it knows any type at all.
  virtual bool isLoaded() const = 0;
  /// Empty for a name that it does not know.
  virtual QAVUnicodeString getPackageName(const QAVUnicodeString& typeName) const = 0;
};
