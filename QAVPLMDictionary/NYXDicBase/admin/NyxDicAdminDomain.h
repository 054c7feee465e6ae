#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminBusinessDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminChildren.h"

/// A modeler: the packages that stand on one root package. It answers `WEMIDicModeler`.
class NyxDicAdminDomain : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminDomain, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_DOMAIN;

  NyxDicAdminDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid) : NyxDicAdminObj(kType, name, oid) {}

  HRESULT createBusinessDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                               NyxDicAdminBusinessDomain** created);
  HRESULT getBusinessDomain(const QAVUnicodeString& name, NyxDicAdminBusinessDomain** found) const {
    return _ListOfBusinessDomain.find(name, found);
  }
  HRESULT getBusinessDomainList(QAVListPtr<NyxDicAdminBusinessDomain>& businessDomains) const;
  /// Removes the business domains; fails when there is none.
  HRESULT FlushAll() { return _ListOfBusinessDomain.FlushAll(); }

  /// Replaces the list by the names of the business domains, and fails when there is none.
  HRESULT GetPackageNames(QAVListValQAVUnicodeString& names) const;
  HRESULT GetRootPackageName(QAVUnicodeString& name) const;

  /// "RootBusinessDomain" is the oid of the root package's business domain.
  HRESULT setProperty(std::string_view name, std::string_view value) override;
  HRESULT solvePendingReference() override;

 private:
  Attributes ownAttributes(bool all) const override;
  void writeContent(NyxDicTagWriter& writer) const override { _ListOfBusinessDomain.writeXML(writer); }
  void dropLinks() override { _RootBusinessDomain.reset(); }

  QAVUnicodeString _RootBusinessDomainOid;
  NyxDicAdminLink<NyxDicAdminBusinessDomain> _RootBusinessDomain;
  NyxDicAdminChildren<NyxDicAdminBusinessDomain> _ListOfBusinessDomain;
};
