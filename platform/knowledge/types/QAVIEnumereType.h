#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// An enumerated type with the labels of its values. Positions count from 1.
class QAVIEnumereType : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIEnumereType, QAVBaseUnknown, "{EF693B2D-DB29-4DC5-A538-DCAA33395E60}");

  virtual HRESULT GetValues(QAVListValQAVUnicodeString& values) const = 0;
  virtual HRESULT GetNLSValues(QAVListValQAVUnicodeString& labels) const = 0;
  /// Both fail on a type whose values are fixed.
  virtual HRESULT SetValues(const QAVListValQAVUnicodeString& values) = 0;
  virtual HRESULT SetNLSValues(const QAVListValQAVUnicodeString& labels) = 0;
  /// An absent value gives `S_FALSE`, an absent label `E_FAIL`.
  virtual HRESULT IndexOf(const QAVUnicodeString& value, int& position) const = 0;
  virtual HRESULT IndexOfNLS(const QAVUnicodeString& label, int& position) const = 0;
};
