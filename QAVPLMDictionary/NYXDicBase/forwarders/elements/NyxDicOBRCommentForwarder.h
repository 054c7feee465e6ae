#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicCommentForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicOBRComment.h"

/// Passes the operations of WEMIDicOBRComment on to an implementation object.
template <class Interface, class Impl>
class NyxDicOBRCommentForwarder : public NyxDicCommentForwarder<Interface, Impl> {
 public:
  HRESULT CreateRole(WEMIDicRole** created) override { NYX_FORWARD(CreateRole(created)); }
  HRESULT GetRole(WEMIDicRole** role) override { NYX_FORWARD(GetRole(role)); }
  HRESULT CreateShortRole(WEMIDicShortRole** created) override { NYX_FORWARD(CreateShortRole(created)); }
  HRESULT GetShortRole(WEMIDicShortRole** shortRole) override { NYX_FORWARD(GetShortRole(shortRole)); }
};
