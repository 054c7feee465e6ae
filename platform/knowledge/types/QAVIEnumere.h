#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// The values of an enumerated type. Positions count from 1.
class QAVIEnumere : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIEnumere, QAVBaseUnknown, "{C571E3DB-D830-46F1-B8AB-2F1E01E0AE37}");

  /// Also fills `labels`, when it is given, with the values as users read them.
  virtual const QAVListValQAVUnicodeString& Values(QAVListValQAVUnicodeString* labels) const = 0;
  /// 0 for an absent value.
  virtual int Find(const QAVUnicodeString& value) const = 0;
};
