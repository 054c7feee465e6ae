#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicReplaceableChild.h"

class NyxDicRole;
class NyxDicShortRole;

/// A comment for the readers of the programming interface. Beside its text it may hold a role and a short role.
class NyxDicOBRComment : public NyxDicComment {
  QAV_DECLARE_CLASS(NyxDicOBRComment, NyxDicComment);

 public:
  NyxDicOBRComment() : NyxDicComment(WEMDicOBRCOMMENT) {}

  /// A new role replaces the previous one. It is made and kept even when it cannot be handed out.
  HRESULT CreateRole(WEMIDicRole** role);
  HRESULT CreateShortRole(WEMIDicShortRole** shortRole);

  /// `E_FAIL` when there is none.
  HRESULT GetRole(WEMIDicRole** role) const;
  HRESULT GetShortRole(WEMIDicShortRole** shortRole) const;

  HRESULT writeXML(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 protected:
  void childRemoved(const NyxDicObj& child) override;

 private:
  NyxDicReplaceableChild<NyxDicRole> _role;
  NyxDicReplaceableChild<NyxDicShortRole> _shortRole;
};
