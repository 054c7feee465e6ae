#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// A host's say over the attributes that name it in their property "AttributeController".
class QAVIAttributesController : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIAttributesController, QAVBaseUnknown, "{1547F77A-FBE8-4DEA-97FA-A4F93BC6A70D}");

  /// Whether the attribute of this very object may be changed now.
  virtual unsigned char IsWritable(const QAVIHwoObject_var& object, const QAVUnicodeString& attributeName) const = 0;
};
