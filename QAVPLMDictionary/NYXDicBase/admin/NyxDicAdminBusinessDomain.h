#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"

class NyxDicAdminDataRdb;
class NyxDicAdminDomain;

/// One package, whose name it has, as a member of a domain.
class NyxDicAdminBusinessDomain : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminBusinessDomain, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_BUSINESSDOMAIN;

  NyxDicAdminBusinessDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid)
      : NyxDicAdminObj(kType, name, oid) {}

  HRESULT setDomain(NyxDicAdminDomain* domain);
  HRESULT setDataRdb(NyxDicAdminDataRdb* store);
  /// "MetaDataName" is the name that its data store is expected to have.
  HRESULT setProperty(std::string_view name, std::string_view value) override;
  /// Only checks what the data stores have set: a missing or misnamed store is a warning, and `S_FALSE`.
  HRESULT solvePendingReference() override;

 private:
  Attributes ownAttributes(bool all) const override;
  void writeContent(NyxDicTagWriter&) const override {}
  void dropLinks() override;

  QAVUnicodeString _DataRdbName;
  NyxDicAdminLink<NyxDicAdminDomain> _domain;
  NyxDicAdminLink<NyxDicAdminDataRdb> _DataRdb;
};
