#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// The attributes of a type.
class QAVIAttributesDescription : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIAttributesDescription, QAVBaseUnknown, "{D6C4EC17-67D1-4FAC-B8B3-7BF1349AC5E7}");

  /// Appends the type's own descriptions, then those of the types above it.
  virtual HRESULT List(QAVListValQAVAttributeInfos* attributes, unsigned char withInheritance) = 0;

  /// Both search the types above too, and give a copy that the caller deletes; `E_FAIL` and null for a miss.
  virtual HRESULT FindByName(const QAVUnicodeString& name, QAVAttributeInfos*& found) = 0;
  virtual HRESULT FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found) = 0;
};
