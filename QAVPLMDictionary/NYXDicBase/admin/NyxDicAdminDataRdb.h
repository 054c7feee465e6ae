#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"

class NyxDicAdminBusinessDomain;
class NyxDicAdminProject;

/// The relational store of one package, whose name it has.
class NyxDicAdminDataRdb : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminDataRdb, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_DATARDB;

  NyxDicAdminDataRdb(const QAVUnicodeString& name, const QAVUnicodeString& oid) : NyxDicAdminObj(kType, name, oid) {}

  HRESULT setProject(NyxDicAdminProject* project);
  /// "BusinessDomain" is the oid of its business domain.
  HRESULT setProperty(std::string_view name, std::string_view value) override;
  /// Links the store and its business domain to each other.
  HRESULT solvePendingReference() override;

 private:
  Attributes ownAttributes(bool all) const override;
  void writeContent(NyxDicTagWriter&) const override {}
  void dropLinks() override;

  QAVUnicodeString _BusinessDomainOid;
  NyxDicAdminLink<NyxDicAdminProject> _project;
  NyxDicAdminLink<NyxDicAdminBusinessDomain> _businessDomain;
};
