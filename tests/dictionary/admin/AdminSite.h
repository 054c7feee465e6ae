/*
 * Supplies the common administration for the tests: a document builder, a complete set of elements
 * that refer to each other by Oid, and an installation that holds them as Site.adm. A test
 * constructs the site, may add or replace files, and then calls the loading helpers from inside a
 * run, where the manager they use belongs to that run.
 */
#pragma once

#include "tests/dictionary/environments/FactorySite.h"

inline std::string adminDocument(const std::string& content) {
  return "<AdminObjects xmlns='WEMAdmin'>" + content + "</AdminObjects>";
}

/// The environment comes first, so that every kind of reference points forward.
inline const std::string kSiteAdministration = R"(
  <ENVIRONMENT Oid="E" Name="Design">
    <ENVIRONMENT.DOMAIN Oid="ED" Name="Design.Products" Domain="DP">
      <ENVIRONMENT.DOMAIN.AUTHORING DataDomain="RS"/>
      <ENVIRONMENT.DOMAIN.USABLE DataDomain="RS"/><ENVIRONMENT.DOMAIN.USABLE DataDomain="RP"/>
    </ENVIRONMENT.DOMAIN>
  </ENVIRONMENT>
  <PROJECT Oid="P" Name="Site">
    <DATARDB Oid="RP" Name="Products" BusinessDomain="BP" AliasName="Alias"/>
    <DATARDB Oid="RS" Name="Shop" BusinessDomain="BS"/>
    <DATARDB Oid="RN" Name="Notes" BusinessDomain="BN"/>
  </PROJECT>
  <DOMAIN Oid="DP" Name="Products" RootBusinessDomain="BP" Visible="Y">
    <BUSINESSDOMAIN Oid="BP" Name="Products" MetaDataName="Products"/><BUSINESSDOMAIN Oid="BS" Name="Shop"/>
  </DOMAIN>
  <DOMAIN Oid="DN" Name="Notes" RootBusinessDomain="BN"><BUSINESSDOMAIN Oid="BN" Name="Notes"/></DOMAIN>
  <LOCALSITE Oid="L" Name="Here"/>)";

/// The packages of `FactorySite`, the customization "Garage" of "Products", and "Site.adm", which does not know that.
class AdminSite : public FactorySite {
 public:
  // Garage has no DATARDB in Site.adm, so loading the administration with its packages leaves it
  // out until a test adds it.
  AdminSite() {
    package("Garage", R"(<Class Name="Tyre" SuperName="Part"/>)", R"(ModelerType="Custo" UseNames="Products")");
    write("Site.adm", adminDocument(kSiteAdministration));
  }
};

// For use inside a scenario.

inline HRESULT loadAdminFile(const char* name = "Site", bool withPackages = true) {
  return theManager()->LoadAdmin(name, withPackages, /*buildTime=*/false);
}

inline Texts usableOfModeler(const char* environment, const char* modeler) {
  return listedBy([&](auto& names) { return environmentNamed(environment)->GetUsablePackageNames(modeler, names); });
}
