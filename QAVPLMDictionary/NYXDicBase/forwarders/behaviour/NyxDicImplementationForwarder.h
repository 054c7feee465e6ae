#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicImplementation.h"

/// Passes the operations of WEMIDicImplementation on to an implementation object.
template <class Interface, class Impl>
class NyxDicImplementationForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT getFileLocation(QAVString& location) override { return this->impl().getFileLocation(location); }
  HRESULT getLanguage(QAVString& language) override { return this->impl().getLanguage(language); }
};
