#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

/// An installation whose packages are written by the test, and loaded before each scenario.
class ClassFixture : public testing::Test {
 protected:
  void addPackage(const std::string& name, const std::string& body, const std::string& modelerType = "Top",
                  const std::string& xmlns = "RODIvoviriradOzuvoru") {
    site.package(name, body, "xmlns='" + xmlns + "' ModelerType='" + modelerType + "'");
    _packages.push_back(name);
  }

  /// Gives the error lines of the loads and the scenario.
  std::string run(const Installation::Scenario& scenario) {
    const auto loadAndRun = [&] {
      for (const std::string& name : _packages) ASSERT_EQ(loadPackages(name.c_str()), S_OK) << name;
      scenario();
    };
    return site.run(loadAndRun).errors;
  }

  /// Classes that each derive from the one before.
  static std::string chainOf(const Texts& names) {
    std::string text, super;
    for (const std::string& name : names) {
      text += "<Class Name='" + name + "'" + super + "/>";
      super = " SuperName='" + name + "'";
    }
    return text;
  }

  /// For the operations that no interface has.
  static NyxDicClass& implementation(const char* name) { return *implementationOf<NyxDicClass>(classNamed(name)); }

  static WEMIDicSimple_var addSimple(const char* className, const QAVString& name) {
    WEMIDicSimple* created = nullptr;
    EXPECT_EQ(classNamed(className)->CreateSimple(&name, nullptr, &created), S_OK);
    return WEMIDicSimple_var::adopt(created);
  }

  /// "Package.Class.attribute"; empty when the class has no simple attribute of that name.
  static std::string origin(const WEMIDicClass_var& owner, const std::string& attribute) {
    WEMIDicSimple_var simple;
    QAVUnicodeString tag;
    if (owner->GetSimple(attribute.c_str(), simple) == S_OK) simple->GetNLSTag(tag);
    return tag.str();
  }

  static Texts allAttributes(const char* className) {
    QAVListPtrIUnknown attributes;
    EXPECT_EQ(classNamed(className)->GetAllElements(&attributes), S_OK);
    return takeNames(attributes);
  }

  static std::string joinPairs(const QAVListValQAVUnicodeString& names, const QAVListValQAVUnicodeString& values) {
    std::string text;
    for (int i = 1; i <= names.Size(); ++i) text += (i > 1 ? " " : "") + names[i].str() + "=" + values[i].str();
    return text;
  }

  Site site;

 private:
  Texts _packages;
};
