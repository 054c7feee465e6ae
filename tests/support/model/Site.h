#pragma once

// Package texts written in a test, and the shortest ways to load them and look at the result.
//
//     Site site;
//     site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)");
//     site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
//     const Outcome outcome = site.run([] {
//       ASSERT_EQ(loadPackages("Shop"), S_OK);
//       EXPECT_TRUE(simpleNamed("Screw", "Mass"));
//     });
//     EXPECT_EQ(outcome.errors, "");

#include <string>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "tests/support/process/Installation.h"

class NyxDictionary;

/// An installation that loads without an error line: it has a settings file and the empty resource package "Resources".
class Site : public Installation {
 public:
  Site();

  /// Writes "metadata/<name>.metadata". `attributes` are those of the root element, beside its name.
  void package(std::string_view name, std::string_view content = {}, std::string_view attributes = {}) const;

  /// Turns build-time mode on and lists these packages, separated by ";", as the ones to check. Only the loads from a
  /// directory are checked: see `loadChecked`.
  void checkPackages(std::string names);
  /// Writes a package for `loadChecked`, in the namespace of the current model and with a schema that allows anything.
  void checkedPackage(std::string_view name, std::string_view content = {}, std::string_view attributes = {}) const;
};

/// A package file: the start tag on the first line, and `content` from the second on.
std::string packageText(std::string_view name, std::string_view content = {}, std::string_view attributes = {});

// For use inside a scenario.

WEMIDicMgr_var theManager();
NyxDictionary& theDictionary();

/// `LoadPackage`.
HRESULT loadPackages(const char* names);
/// `LoadPackageFromDir`, with comments.
HRESULT loadWithComments(const char* name);
/// `LoadPackageFromDirectory`, which honours build-time mode.
HRESULT loadChecked(const char* names);
/// Writes a package's file into the installation and loads it.
HRESULT loadText(const char* name, std::string_view content, std::string_view attributes = {});

/// In order of loading, without "Resources".
std::vector<std::string> loadedPackages();
/// Each as "<identifier>|<object>|<parameter>|...".
std::vector<std::string> loggedCheckErrors();

/// These give an empty handle for a miss, and never load.
WEMIDicPackage_var packageNamed(const char* name);
WEMIDicClass_var classNamed(const char* name);
WEMIDicSimple_var simpleNamed(const char* className, const char* name);
