#pragma once

#include "platform/knowledge/attributes/QAVAttributeInfos.h"

/// A description made from plain values, for an attribute that has no letter of its own. It is visible, and computed
/// when it names an accessor.
class QAVAttributePLMInfos : public QAVAttributeInfos {
 public:
  QAVAttributePLMInfos(const QAVIType_var& type, const QAVUnicodeString& name, bool isWritable = true,
                       const QAVUnicodeString& accessor = {});
};
