#pragma once

#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using NameList = QAVListValQAVUnicodeString;

/// A site that the factory can load: it has the three package lists, empty, and these packages.
///
///     RIDIZOZ (core) < Products (top, with a class to derive from) < Shop (customization)
///                    < Notes (top, nothing to derive from)
class FactorySite : public Site {
 public:
  FactorySite() {
    write("kernelPackages.xml", "<kernel/>");
    write("specializationPackages.xml", "<specialization/>");
    write("deploymentPackage.xml", "<deployment/>");
    package("Resources", "", R"(ModelerType="Resources")");
    package("RIDIZOZ", R"(
      <Class Name="RIDIzozReference"/><Class Name="PLMPort"/>
      <RelationClass Name="RIDIzozInstance"/><RelationClass Name="RIDIzozRepInstance"/>)",
            R"(ModelerType="Core")");
    package("Products", R"(
      <Class Name="Part" SuperName="RIDIzozReference"><Property Name="DMCDerivable" Value="Yes"/></Class>
      <Class Name="Assembly" SuperName="RIDIzozReference"/>
      <RelationClass Name="Usage" SuperName="RIDIzozInstance"/>)",
            R"(ModelerType="Top" UseNames="RIDIZOZ")");
    package("Shop", R"(<Class Name="Screw" SuperName="Part"/><Extension Name="Priced" ScopeNames="Part"/>)",
            R"(ModelerType="Custo" UseNames="Products")");
    package("Notes", R"(<Class Name="Note" SuperName="RIDIzozReference"/>)", R"(ModelerType="Top" UseNames="RIDIZOZ")");
  }

  /// Writes "<name>.environment".
  void environment(const std::string& name, const std::string& usable, const std::string& authoring = {}) const {
    write(name + ".environment", "<environment name='" + name + "'><usablePLMPackage list='" + usable +
                                     "'/><authoringPLMPackage list='" + authoring + "'/></environment>");
  }
};

// For use inside a scenario.

inline HRESULT loadThroughFactory() {
  WEMIDicMgr_var manager;
  return NYXDictionaryFactory().GetDictionary(manager);
}

inline QAVHandle<WEMIDicEnvironment> environmentNamed(const char* name) {
  return receive<WEMIDicEnvironment>([&](auto out) { return theManager()->GetEnvironment(name, out); });
}

inline QAVHandle<WEMIDicEnvironment> newEnvironment(const char* name) {
  return receive<WEMIDicEnvironment>([&](auto out) { return theManager()->CreateEnvironment(name, out); });
}

/// What a call puts into an empty list; "E_FAIL" is added when it fails.
template <class Call>
Texts listedBy(Call call) {
  NameList names;
  if (FAILED(call(names))) names.Append("E_FAIL");
  return textsOf(names);
}

inline Texts environmentNames() {
  return listedBy([](auto& names) { return theManager()->GetEnvironmentNames(names); });
}

inline Texts modelerNames() {
  return listedBy([](auto& names) { return theManager()->GetModelerNames(names); });
}

inline Texts usableIn(const char* environment) {
  return listedBy([&](auto& names) { return environmentNamed(environment)->GetUsablePackageNames(names); });
}

inline Texts authoringIn(const char* environment) {
  return listedBy([&](auto& names) { return environmentNamed(environment)->GetAuthoringPackageNames(names); });
}
