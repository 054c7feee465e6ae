#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicApplicationService.h"

/// Passes the operations of WEMIDicApplicationService on to an implementation object.
template <class Interface, class Impl>
class NyxDicApplicationServiceForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetReleaseLevel(const char*& level) const override { return this->impl().GetReleaseLevel(level); }
  HRESULT SetReleaseLevel(const char* level) override { return this->impl().SetReleaseLevel(level); }
};
