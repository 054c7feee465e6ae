#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicCommentForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicOBRComment.h"

/// Passes the operations of WEMIDicOBRComment on to an implementation object.
template <class Interface, class Impl>
class NyxDicOBRCommentForwarder : public NyxDicCommentForwarder<Interface, Impl> {
 public:
  HRESULT CreateRole(WEMIDicRole** created) override { return this->impl().CreateRole(created); }
  HRESULT GetRole(WEMIDicRole** role) override { return this->impl().GetRole(role); }
  HRESULT CreateShortRole(WEMIDicShortRole** created) override { return this->impl().CreateShortRole(created); }
  HRESULT GetShortRole(WEMIDicShortRole** shortRole) override { return this->impl().GetShortRole(shortRole); }
};
