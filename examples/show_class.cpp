// Loads the example model and prints one class: what it derives from, and all its attributes.
//
// usage: QAVDictionaryPath=examples/installation show_class [CLASS]

#include <QAVPLMDictionary/QAVPLMDictionary.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Row = std::array<std::string, 5>;

std::string nameOf(const WEMIDicElement& element) {
  QAVString name;
  element.GetName(&name);
  return name.str();
}

std::string qualifiedName(WEMIDicElement& element) { return element.GetPackageName().str() + "." + nameOf(element); }

// Builds one table row. The order of the cells must follow the headings in `main`.
Row describe(WEMIDicSimple& attribute) {
  // A pointer that an operation hands out carries a reference, which a handle can take over.
  WEMIDicElement* typePointer = nullptr;
  attribute.GetType(&typePointer);
  // Adopting takes over the reference already counted, so the handle's end releases it. Without a
  // type the handle is empty, and the cell stays blank.
  const auto type = WEMIDicElement_var::adopt(typePointer);

  QAVUnicodeString defaultValue;
  if (attribute.HasDefaultValue()) attribute.GetDefaultValue(defaultValue, nullptr);

  QAVListValQAVUnicodeString values;
  attribute.GetAuthorizedValues(values, false);
  std::string allowed;
  // The separator goes before each value but the first: "Red" and "Blue" become "Red, Blue".
  // Without values the cell is blank.
  for (const QAVUnicodeString& value : values) allowed += (allowed.empty() ? "" : ", ") + value.str();

  WEMIDicElement_var owner;
  attribute.GetOwnedBy(owner);
  return {nameOf(attribute), type ? nameOf(*type) : "", defaultValue.str(), allowed, qualifiedName(*owner)};
}

void printTable(const std::vector<Row>& rows) {
  // The last column has no width, as nothing follows it that would need aligning.
  std::array<int, std::tuple_size_v<Row> - 1> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], static_cast<int>(row[i].size()));
  }
  for (const Row& row : rows) {
    // `setw` holds for one output only, so it is set for each cell. A longest entry of 9
    // characters gives a column of 11.
    for (std::size_t i = 0; i < widths.size(); ++i) std::cout << std::left << std::setw(widths[i] + 2) << row[i];
    std::cout << row.back() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QAVUnicodeString className = argc > 1 ? argv[1] : "Bicycle";

  WEMIDicMgr_var manager;
  // `||` stops at the first failure, so the manager is used only once it has been obtained.
  if (FAILED(GetWEMIDicMgr(manager)) || FAILED(manager->LoadPackage("BikeShop"))) {
    std::cerr << "The model could not be loaded. Does QAVDictionaryPath name the example installation?\n";
    return 1;
  }

  WEMIDicClass_var shown;
  // A call that succeeds but leaves the handle empty also counts as not found.
  if (FAILED(manager->GetClass(className, shown, false)) || !shown) {
    std::cerr << "The model has no class named " << className << ".\n";
    return 1;
  }

  QAVListValWEMIDicClass_var supers;
  shown->GetSuperClasses(supers);
  std::cout << qualifiedName(*shown);
  for (const WEMIDicClass_var& super : supers) std::cout << " < " << qualifiedName(*super);
  std::cout << "\n\n";

  QAVListValWEMIDicSimple_var attributes;
  shown->GetSimples(attributes, true);
  // The headings are a row like the others, so they count towards the column widths too.
  std::vector<Row> rows{{"Attribute", "Type", "Default", "Allowed values", "Declared in"}};
  for (const WEMIDicSimple_var& attribute : attributes) rows.push_back(describe(*attribute));
  printTable(rows);
}
