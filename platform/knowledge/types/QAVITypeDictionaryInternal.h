#pragma once

#include "platform/knowledge/types/QAVITypeDictionary.h"

/// The type dictionary as the libraries that publish types see it.
class QAVITypeDictionaryInternal : public QAVITypeDictionary {
  QAV_DECLARE_INTERFACE(QAVITypeDictionaryInternal, QAVITypeDictionary, "{04CA03FC-C001-48E0-869B-2BC9489C6B43}");

  /// Makes a type without attributes, under the root type when `super` is empty. It is in no package yet. Fails for a
  /// name that is empty or that another type made here has.
  virtual HRESULT CreatePLMModelerType(const QAVUnicodeString& name, const QAVIType_var& super, QAVIType_var& type) = 0;
  /// Finds a type made by `CreatePLMModelerType`, in a package or not.
  virtual HRESULT ForcedFindType(std::string_view name, QAVIType_var& type) const = 0;
};
