#pragma once

#include "platform/xml/QAVISAXXMLReader.h"

class QAVSAXDefaultHandler;

/// A reader for a dictionary or administration stream: no validation, namespaces on, content and errors to `handler`,
/// which the reader keeps alive. A failure gets an error line and leaves `reader` alone.
HRESULT createStreamReader(QAVSAXDefaultHandler& handler, QAVISAXXMLReader_var& reader);
