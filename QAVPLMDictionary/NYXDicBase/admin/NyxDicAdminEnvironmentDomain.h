#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminStoreList.h"

class NyxDicAdminDomain;
class NyxDicAdminEnvironment;

/// What an environment allows in one domain: the data stores that may be used, and the one that may be authored.
class NyxDicAdminEnvironmentDomain : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminEnvironmentDomain, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_ENVIRONMENT_DOMAIN;

  NyxDicAdminEnvironmentDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid)
      : NyxDicAdminObj(kType, name, oid) {}

  HRESULT setEnvironment(NyxDicAdminEnvironment* environment);
  const QAVUnicodeString& domainOid() const { return _DomainOid; }

  /// These take effect at the next resolution. A store that is only named as authoring is not usable.
  HRESULT addAuthoringDataRdbOid(const QAVUnicodeString& oid) { return _authoring.addOid(oid); }
  HRESULT addUsableDataRdbOid(const QAVUnicodeString& oid) { return _usable.addOid(oid); }

  /// Makes the store usable too.
  HRESULT addAuthoringDataRdb(NyxDicAdminDataRdb* store);
  HRESULT addUsableDataRdb(NyxDicAdminDataRdb* store);
  HRESULT removeAuthoringDataRdb(const NyxDicAdminDataRdb* store) { return _authoring.remove(store); }
  HRESULT removeUsableDataRdb(const NyxDicAdminDataRdb* store);

  /// The first one; null, with an error line, when there is none.
  NyxDicAdminDataRdb* getAuthoringDataRdb() const;
  std::vector<NyxDicAdminDataRdb*> usableStores() const { return _usable.stores(); }
  /// These replace the list, and fail when it ends empty.
  HRESULT getAuthoringDataRdbNames(QAVListValQAVUnicodeString& names) const { return _authoring.getNames(names); }
  HRESULT getUsableDataRdbNames(QAVListValQAVUnicodeString& names) const { return _usable.getNames(names); }
  /// Appends the first class of that core type in each usable package. Fails when the list ends empty.
  HRESULT getUsableClassNames(const QAVUnicodeString& coreTypeName, QAVListValQAVUnicodeString& names) const;

  /// "Domain" is the oid of its domain.
  HRESULT setProperty(std::string_view name, std::string_view value) override;
  HRESULT solvePendingReference() override;

 private:
  Attributes ownAttributes(bool) const override;
  void writeContent(NyxDicTagWriter& writer) const override;
  void dropLinks() override;
  HRESULT resolveDomainAndStores();
  /// Every change of the usable stores goes through this, which tells the environment.
  NyxDicAdminStoreList& usableToChange();

  QAVUnicodeString _DomainOid;
  NyxDicAdminLink<NyxDicAdminEnvironment> _environment;
  NyxDicAdminLink<NyxDicAdminDomain> _domain;
  NyxDicAdminStoreList _authoring;
  NyxDicAdminStoreList _usable;
};
