#pragma once

#include "platform/host/QAVHost.h"

/// What is shown for something that has no label: its name, with a hint for developers in the development stage.
inline QAVUnicodeString labelInPlaceOfMissing(const QAVUnicodeString& name) {
  return QAVDevelopmentStage() ? name + " (NLS is undefined)" : name;
}
