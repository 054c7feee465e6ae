/*
 * Loads package text that declares flat tables and compares the resulting columns, attribute
 * values, cache text and logged errors with fixed expectations. A plain load leaves the tables out
 * without an error, so the tests that need them call checkPackages and checkedPackage on the site
 * before run, and loadChecked inside it. The lambda given to run does the loading and the lookups,
 * while the errors logged meanwhile are compared after run returns.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicColumn.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicFlatTable.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::HasSubstr;

// "C" follows the closed SubTable, yet it is expected among the sub table's columns. The bare "A"
// inside shares its name with the table's own "A" and does not count as a duplicate.
constexpr const char* kTables = R"(
  <FlatTable Name="Log" AddOnly="Yes">
    <Column Name="A" Uuid="11111111-2222-3333-4444555566667777" Type="Identifier" MaxLength="12" Indexing="Unique"
            NullAllowed="yes" DefaultValue="none"/>
    <SubTable><Column Name="A"/></SubTable>
    <Column Name="C"/>
  </FlatTable>
  <FlatTable Name="Next"><Column Name="D"/></FlatTable>)";

// Positions count from 1, so 1 is "Log" and 2 is "Next". Assert the size of the list before
// calling this.
NyxDicFlatTable& loadedTable(int position) {
  return *nyx_element_cast<NyxDicFlatTable>(theDictionary().getFlatTableList()[position]);
}

Texts columnsOf(const NyxDicFlatTable& table, bool fromSubTable) {
  QAVListValWEMIDicColumn_var columns;
  table.GetColumns(columns, fromSubTable);
  return namesOf(columns);
}

TEST(FlatTable, IsSkippedOutsideBuildTime) {
  const Outcome outcome = Site().run([] {
    ASSERT_EQ(loadText("Tables", kTables), S_OK);
    EXPECT_TRUE(theDictionary().getFlatTableList().empty());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FlatTable, KeepsItsColumnsApartFromThoseOfSubTablesAndTakesThemAlong) {
  Site site;
  site.checkPackages("Another");
  site.checkedPackage("Tables", kTables);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadChecked("Tables"), S_OK);
    ASSERT_EQ(removePackage("Tables"), S_OK);
    ASSERT_EQ(loadChecked("Tables"), S_OK) << "the column's uuid is free again";

    ASSERT_EQ(theDictionary().getFlatTableList().Size(), 2);
    EXPECT_EQ(columnsOf(loadedTable(1), false), Texts{"A"});
    EXPECT_EQ(columnsOf(loadedTable(1), true), (Texts{"A", "C"}));
    EXPECT_EQ(columnsOf(loadedTable(2), false), Texts{"D"});
    EXPECT_EQ(loadedTable(1).getPropertyValue("AddOnly"), "Yes");

    const auto valuesOf = [](const NyxDicColumn* column) {
      Texts values;
      for (const char* tag : {"MaxLength", "Indexing", "NullAllowed", "DefaultValue"}) {
        QAVUnicodeString value;
        // ASSERT_EQ would not compile here, because it needs a function that returns void and this
        // lambda returns the values.
        EXPECT_EQ(column->getAttribute(tag, value, false), S_OK);
        values.push_back(value.str());
      }
      return values;
    };
    // The declared "yes" in lower case reads as "No", whereas the sub table's "A", which declares
    // nothing, answers "Yes" by default.
    EXPECT_EQ(valuesOf(loadedTable(1).getColumns(false)[1]), (Texts{"12", "Unique", "No", "none"}));
    EXPECT_EQ(valuesOf(loadedTable(1).getColumns(true)[1]), (Texts{"", "None", "Yes", ""}));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FlatTable, IsLeftOutOfTheCacheTextOfItsPackage) {
  Site site;
  site.checkPackages("Another");
  site.checkedPackage("Tables", kTables);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadChecked("Tables"), S_OK);
    EXPECT_THAT(cacheTextOf(packageNamed("Tables").get()), testing::Not(HasSubstr("FlatTable")));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("cache persistency is not implemented for element 'FlatTable Tables.Log'"));
}

TEST(FlatTable, FaultyColumnsAreReported) {
  // The two MaxLength="long" rows differ in the checked package alone: with "Another" the error is
  // logged and the load still succeeds, with "Tables" the load itself fails.
  const struct {
    std::string columns;
    const char* checked;
    HRESULT rc;
    const char* error;
  } cases[] = {
      {R"(<Column Name="A" Type="Binary"/>)", "Another", E_FAIL, "Unexpected input argument: Type='Binary'"},
      {R"(<Column Name="A" Indexing="unique"/>)", "Another", E_FAIL, "Unexpected input argument: Indexing='unique'"},
      {R"(<Column Name="A"/><Column Name="A"/>)", "Another", E_FAIL, "Column 'A has already been defined in "},
      {R"(<Column Name="A" MaxLength="long"/>)", "Another", S_OK, "failed to recover a value for iName='MaxLength'"},
      {R"(<Column Name="A" MaxLength="long"/>)", "Tables", E_FAIL, "Failed to process attribute 'MaxLength'"},
  };
  for (const auto& faulty : cases) {
    Site site;
    site.checkPackages(faulty.checked);
    site.checkedPackage("Tables", "<FlatTable Name='T'>" + faulty.columns + "</FlatTable>");
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadChecked("Tables"), faulty.rc) << faulty.columns; });
    EXPECT_THAT(outcome.errors, HasSubstr(faulty.error));
  }
}

}  // namespace
