/*
 * Registers the forwarder for `QAVISAXErrorHandler` once, when the first handler is constructed.
 */
#include "platform/xml/QAVSAXDefaultHandler.h"

#include "platform/xml/QAVSAXErrorForwarder.h"

QAVSAXDefaultHandler::QAVSAXDefaultHandler() {
  [[maybe_unused]] static const bool registered =
      QAVFillDictionary({QAVAnswer<QAVSAXErrorForwarder<QAVSAXDefaultHandler>>()});
}
