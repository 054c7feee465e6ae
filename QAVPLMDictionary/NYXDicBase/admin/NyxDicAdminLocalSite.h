#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"

/// The site that the process runs at. It is read, and never saved.
class NyxDicAdminLocalSite : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminLocalSite, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_LOCALSITE;

  NyxDicAdminLocalSite(const QAVUnicodeString& name, const QAVUnicodeString& oid) : NyxDicAdminObj(kType, name, oid) {}
};
