#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminChildren.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironmentDomain.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

class NyxDicAdminDomain;
class NyxDicPackage;
enum class NyxDicModelerType : unsigned char;

/// The packages that a kind of user may use and author, domain by domain. It answers `WEMIDicEnvironment`.
///
/// A caller may hold it after it has been removed: it is then empty, and takes nothing more.
class NyxDicAdminEnvironment : public NyxDicAdminObj {
  QAV_DECLARE_CLASS(NyxDicAdminEnvironment, NyxDicAdminObj);

 public:
  static constexpr WEMDicADMINTYPE kType = WEMDicADMINTYPE_ENVIRONMENT;

  NyxDicAdminEnvironment(const QAVUnicodeString& name, const QAVUnicodeString& oid)
      : NyxDicAdminObj(kType, name, oid) {}

  HRESULT createEnvironmentDomain(const QAVUnicodeString& name, const QAVUnicodeString& oid,
                                  NyxDicAdminEnvironmentDomain** created);
  HRESULT getEnvironmentDomain(const QAVUnicodeString& name, NyxDicAdminEnvironmentDomain** found) const {
    return _ListOfEnvironmentDomain.find(name, found);
  }
  /// Removes the environment domains; fails when there is none.
  HRESULT FlushAll();

  // Each of these replaces its list, keeps duplicates, and fails when the list ends empty.

  /// With `NYXDIC_NewAlgoForAuthoring`: the dictionary's authoring packages, then the customizations that the
  /// environment authored when it was first found to have any.
  HRESULT GetAuthoringPackageNames(QAVListValQAVUnicodeString& names);
  HRESULT GetUsablePackageNames(QAVListValQAVUnicodeString& names) const;
  /// In the order of the modeler's business domains.
  HRESULT GetUsablePackageNames(const QAVUnicodeString& modelerName, QAVListValQAVUnicodeString& names) const;
  /// One class at most of each usable package. `S_FALSE` when the environment does not use that modeler.
  HRESULT GetUsableClassNames(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                              QAVListValQAVUnicodeString& names) const;

  // An authoring package takes the place of its modeler's former one, which stays usable. The environment's first
  // package of a modeler is authoring whatever the flag says.

  /// A top package that the administration knows.
  HRESULT AddPackage(const QAVUnicodeString& packageName, int authoring);
  /// A customization. Its data store and its business domain are created when missing, and stay after a failure.
  HRESULT AddCustoPackage(const QAVUnicodeString& packageName, int authoring);

 private:
  friend class NyxDicAdminEnvironmentDomain;

  /// The usable stores by name: the first store of each name, and the others of a name, which only a question whose
  /// first store was removed since reads. A few blocks, which forgetting them frees, rather than one for each store.
  struct StoresByName {
    NyxOrderedMap<std::string_view, NyxDicAdminLink<NyxDicAdminDataRdb>> firstOfName;
    std::vector<NyxDicAdminLink<NyxDicAdminDataRdb>> namesakes;
  };

  // The environment domains tell of their changes, so that a question about one modeler costs nothing for the others.
  void fileUnderItsDomain(NyxDicAdminEnvironmentDomain& environmentDomain);
  void forgetUsableStores() { _usableStores.reset(); }

  void writeContent(NyxDicTagWriter& writer) const override { _ListOfEnvironmentDomain.writeXML(writer); }

  /// The first one for that domain, or null.
  NyxDicAdminEnvironmentDomain* environmentDomainOf(const NyxDicAdminDomain& domain) const;
  NyxDicAdminDomain* findDomain(const QAVUnicodeString& modelerName) const;
  NyxDicPackage* findPackage(const QAVUnicodeString& name) const;
  QAVListValQAVUnicodeString authoringStoreNames() const;
  std::vector<NyxDicAdminDataRdb*> usableStores() const;
  bool isUsable(std::string_view packageName) const;
  const QAVListValQAVUnicodeString& authoringCustoNames();
  QAVListValQAVUnicodeString usableAmongDomainPackages(const QAVUnicodeString& modelerName) const;
  QAVListValQAVUnicodeString usableWithModelerName(const QAVUnicodeString& modelerName) const;

  const NyxDicPackage* packageToAdd(const QAVUnicodeString& name, NyxDicModelerType expected) const;
  HRESULT addCustomization(const QAVUnicodeString& packageName, bool isAuthoring);
  HRESULT attach(NyxDicAdminDataRdb& store, const NyxDicAdminDomain& domain, bool isAuthoring);
  HRESULT openDomain(const NyxDicAdminDomain& domain, const NyxDicAdminDataRdb& firstStore);

  NyxDicAdminChildren<NyxDicAdminEnvironmentDomain> _ListOfEnvironmentDomain;
  QAVListValQAVUnicodeString _custoPackageNames;
  /// The environment domains under each domain oid that they have been given.
  std::unordered_map<QAVUnicodeString, std::vector<NyxDicAdminEnvironmentDomain*>> _byDomainOid;
  /// Made by the first question that needs it.
  mutable std::optional<StoresByName> _usableStores;
};
