#pragma once

#include "platform/xml/QAVISAXInputSource.h"

namespace qav::xml {

/// Empty, with the last error recorded, when the path is not that of a readable regular file.
QAVISAXInputSource_var openFileSource(const QAVUnicodeString& path);

QAVISAXInputSource_var makeStringSource(QAVUnicodeString text, QAVUnicodeString systemId);

}  // namespace qav::xml
