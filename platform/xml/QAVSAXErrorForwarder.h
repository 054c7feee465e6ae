#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/xml/QAVISAXErrorHandler.h"

/// Makes a handler with the three error operations answer `QAVISAXErrorHandler`, once registered with `QAVAnswer`.
template <class Handler>
class QAVSAXErrorForwarder : public QAVForwarder<QAVISAXErrorHandler, Handler> {
 public:
  HRESULT Error(QAVSAXParseException* exception) override { return this->impl().Error(exception); }
  HRESULT Warning(QAVSAXParseException* exception) override { return this->impl().Warning(exception); }
  HRESULT FatalError(QAVSAXParseException* exception) override { return this->impl().FatalError(exception); }
};
