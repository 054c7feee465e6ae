#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace attribute_tests {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Packages whose classes hold the attributes under test. Unless a test says otherwise, they are in class C of P.
class AttributeFixture : public testing::Test {
 protected:
  void writeClass(const std::string& attributes, const std::string& rootAttributes = "") {
    site.package("P", "<Class Name='C'>" + attributes + "</Class>", rootAttributes);
  }

  /// Loads P in a process of its own, and then runs the scenario there.
  Outcome withP(const Installation::Scenario& scenario) {
    return site.run([&] {
      ASSERT_EQ(loadPackages("P"), S_OK);
      scenario();
    });
  }

  Site site;

  static WEMIDicSimple_var simple(const char* name, const char* owner = "C") { return simpleNamed(owner, name); }

  static NyxDicAttribute& attribute(const char* name, const char* owner = "C") {
    return *nyx_element_cast<NyxDicAttribute>(theDictionary().getClass(owner, false, false)->findAttribute(name));
  }

  /// A new attribute of C. Package files can hardly declare relationships any more, so tests make them this way.
  static NyxDicAttribute& create(WEMDicTYPE kind, const char* name) {
    NyxDicAttribute* created = nullptr;
    EXPECT_EQ(theDictionary().getClass("C", false, false)->create(NyxDicIdentity(name), kind, &created), S_OK);
    return *created;
  }

  /// What a getter with one out-pointer answers.
  template <class Object, class Owner, class Value>
  static Value get(const Object& object, HRESULT (Owner::*getter)(Value*) const) {
    Value value{};
    EXPECT_EQ((object.*getter)(&value), S_OK);
    return value;
  }

  /// "<none>" for `S_FALSE`.
  static std::string defaultOf(const WEMIDicSimple_var& simple, int* index = nullptr) {
    QAVUnicodeString value = "stale";
    const HRESULT rc = simple->GetDefaultValue(value, index);
    EXPECT_EQ(simple->HasDefaultValue() != 0, rc == S_OK);
    return rc == S_OK ? value.str() : "<none>" + value.str();
  }

  static Texts authorizedValuesOf(const WEMIDicSimple_var& simple, bool asLabels = false) {
    QAVListValQAVUnicodeString values = {"stale"};
    EXPECT_TRUE(SUCCEEDED(simple->GetAuthorizedValues(values, asLabels)));
    return textsOf(values);
  }

  /// The XML attributes as "Name=a Type=String".
  static std::string listingOf(const NyxDicAttribute& attribute, bool isDetailed = false) {
    QAVListValQAVUnicodeString names, values;
    EXPECT_EQ(attribute.GetAllAttributes(names, values, isDetailed), S_OK);
    std::string listing;
    for (int i = 1; i <= names.Size(); ++i) listing += (i > 1 ? " " : "") + names[i].str() + "=" + values[i].str();
    return listing;
  }

  static Texts checkErrorIds() {
    Texts ids;
    for (const NyxDicCheckError& error : theDictionary().checkErrors().errors()) ids.push_back(error.getId().str());
    return ids;
  }

  static inline const std::string kColour = R"(
      <Enum Name='Colour' Uuid='0000000E-0000-0000-0000000000000000'>
        <Enumerator Name='Red' Value='1'/>
        <Enumerator Name='Green' Value='2' Uuid='0000000E-0000-0000-0000000000000002'/>
        <Enumerator Name='2Tone' Value='7'/>
      </Enum>)";
};

}  // namespace attribute_tests
