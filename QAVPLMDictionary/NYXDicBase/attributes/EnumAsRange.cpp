/*
 * Writes an enumeration as an integer attribute with two properties and a range, and turns that
 * form back into an enumeration. One property holds the enumeration's name, the other the names of
 * its enumerators, while the range holds their numbers. Names and numbers are tied together by
 * position alone, so both must keep the same order. When reading, findOrRebuild first looks for
 * the enumeration in its package and creates it only if nothing has that name, after the whole
 * description has been checked. findDefault then leads from a written default back to an
 * enumerator.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/EnumAsRange.h"

#include <unordered_set>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVDbBinary.h"

namespace EnumAsRange {
namespace {

void writeProperty(std::string_view name, std::string_view value, NyxDicTagWriter& writer) {
  writer.open("Property");
  writer.attribute("Name", name);
  writer.attribute("Value", value);
  writer.close();
}

/// The enumerators that an attribute describes: two lists, position for position.
struct Description {
  const NyxDicRange& range;
  QAVListValQAVUnicodeString names = {};
  QAVListValQAVUnicodeString values = {};

  // Positions count from 1, so the message for the second of five names shows [2/5]. The position
  // must lie within `names`, since the name is read for the message.
  HRESULT refuseEnumerator(int position) const {
    return NYX_ERROR("Failed to create Enumerator [" << position << "/" << names.Size() << "] '" << names[position]
                                                     << "' for '" << range.GetXNLSTag() << "'");
  }
};

/// Refuses whatever would stop the creation halfway: the enumeration may go to a package that outlives a failed load.
HRESULT readDescription(const NyxDicAttribute& attribute, Description& description) {
  // The bindings refer to the members of `description`, so the assignments below fill the caller's
  // object.
  auto& [range, names, values] = description;
  const QAVUnicodeString nameList = attribute.getPropertyValue(kValuesProperty);
  // An empty list of names is valid only if the property is present and the range has no clause:
  // that describes an enumeration without enumerators. A missing property is an error in either
  // case.
  const bool hasNoEnumerator = range.clauses().empty() && attribute.properties().Search(kValuesProperty);
  if (nameList.empty() && !hasNoEnumerator) return NYX_ERROR("Property '" << kValuesProperty << "' is invalid");
  names = parseNameList(nameList, /*semicolonOnly=*/true);

  if (const HRESULT rc = range.getAuthorizedValues(values, false); FAILED(rc)) return rc;
  // Three names with two values could not be paired by position, so nothing is created from them.
  if (values.size() != names.size()) {
    return NYX_ERROR("getAuthorizedValues() returned an inconsistent result for '" << range.GetXNLSTag() << "'");
  }

  // The set holds views into `names`, which stays unchanged meanwhile. For the names "A", "B", "A"
  // the third is refused here, before any enumeration exists.
  std::unordered_set<std::string_view> seen;
  for (int position = 1; position <= names.Size(); ++position) {
    if (!seen.insert(names[position]).second) return description.refuseEnumerator(position);
  }
  return S_OK;
}

HRESULT addEnumerators(NyxDicEnum& enumeration, const Description& description) {
  for (int position = 1; position <= description.names.Size(); ++position) {
    const QAVString name(description.names[position].view());
    // The description carries only names and numbers, so a rebuilt enumerator gets a newly
    // generated identifier and does not regain a former one. The same holds for the enumeration in
    // rebuild.
    const QAVDbBinary uuid(QAVUuid::generate());
    NyxDicEnumerator* enumerator = nullptr;
    if (FAILED(enumeration.createEnumerator(&name, &uuid, enumerator))) return description.refuseEnumerator(position);

    int value = 0;
    description.values[position].ConvertToNum(&value);
    enumerator->SetValue(value);
  }
  return S_OK;
}

// The null pointer type converts to any pointer, so callers can log and return in one expression,
// also as a branch of a conditional.
std::nullptr_t refuseEnum(std::string_view name) {
  NYX_ERROR("Failed to create Enum '" << name << "'");
  return nullptr;
}

NyxDicEnum* rebuild(NyxDicPackage& package, const QAVString& name, const Description& description) {
  const QAVDbBinary uuid(QAVUuid::generate());
  NyxDicEnum* enumeration = nullptr;
  if (FAILED(package.createEnum(&name, &uuid, &enumeration))) return refuseEnum(name);
  enumeration->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMER);
  return SUCCEEDED(addEnumerators(*enumeration, description)) ? enumeration : nullptr;
}

}  // namespace

// Enumerations are written as ranges in every package except the mapping package.
bool appliesTo(const NyxDicAttribute& attribute) { return attribute.getPackageName() != SiteData::kMappingPackage; }

void write(const NyxDicEnum& enumeration, const NyxDicAttribute& attribute, NyxDicTagWriter& writer) {
  QAVUnicodeString name = enumeration.Name();
  // The package is named only if it differs from the attribute's own: "Color" in the same package,
  // "Other.Color" for one in a package "Other". packageNameOf and findOrRebuild split the name at
  // the first dot.
  if (enumeration.getPackage() != attribute.getPackage()) name = enumeration.GetPackageName() + "." + name;
  writeProperty(kNameProperty, name, writer);

  QAVListValQAVUnicodeString names;
  // This loop and the one for the range run over the same enumerators in the same order, which is
  // what pairs them again on reading. Red with 1 and Blue with 4 give the names Red and Blue, then
  // the clauses 1 and 4.
  for (const NyxDicEnumerator* enumerator : enumeration.enumerators()) names.Append(enumerator->Name());
  writeProperty(kValuesProperty, concatNameList(names), writer);

  writer.open("Range");
  writer.beginChildren();
  for (const NyxDicEnumerator* enumerator : enumeration.enumerators()) {
    writer.open("Equal");
    writer.text(std::to_string(enumerator->value()));
    writer.close();
  }
  writer.close();
}

QAVUnicodeString packageNameOf(const NyxDicAttribute& attribute) {
  const QAVUnicodeString qualifiedName = attribute.getPropertyValue(kNameProperty);
  const std::size_t dot = qualifiedName.view().find('.');
  // A name without a dot means the attribute's own package; "Other.Color" gives "Other".
  return dot == std::string_view::npos ? attribute.GetPackageName()
                                       : QAVUnicodeString(qualifiedName.view().substr(0, dot));
}

NyxDicEnum* findOrRebuild(const NyxDicAttribute& attribute, const NyxDicRange& range) {
  const QAVUnicodeString qualifiedName = attribute.getPropertyValue(kNameProperty);
  if (qualifiedName.empty()) {
    NYX_ERROR("Property '" << kNameProperty << "' is invalid");
    return nullptr;
  }

  const QAVUnicodeString packageName = packageNameOf(attribute);
  // The view points into qualifiedName, which must stay alive and unchanged while `name` is in
  // use.
  std::string_view name = qualifiedName;
  if (const std::size_t dot = name.find('.'); dot != name.npos) name.remove_prefix(dot + 1);

  NyxDictionary* const dictionary = attribute.dictionary();
  NyxDicPackage* const package = dictionary ? dictionary->getPackage(packageName) : nullptr;
  if (!package) {
    NYX_ERROR("Failed to recover Package '" << packageName << "'");
    return nullptr;
  }

  // An enumeration that exists is reused as it is, without comparing it with the description, so
  // several attributes can share one. An element of another kind under that name is an error, and
  // nothing is created.
  if (NyxDicObj* const existing = package->getElement(name)) {
    NYX_TRACE(3, "... Enum '" << name << "' already exists !");
    return existing->kind() == WEMDicENUM ? nyx_element_cast<NyxDicEnum>(existing) : refuseEnum(name);
  }
  Description description{range};
  return SUCCEEDED(readDescription(attribute, description)) ? rebuild(*package, QAVString(name), description) : nullptr;
}

// The text "3" is exactly the number 3 and is looked up by value only. "3D" is tried as a name
// first, and only if no enumerator has it does the number it starts with decide. Text without a
// number can match by name alone, and null means that nothing matched.
NyxDicEnumerator* findDefault(const NyxDicEnum& enumeration, const QAVUnicodeString& defaultValue) {
  int value = 0;
  const bool startsWithNumber = defaultValue.ConvertToNum(&value);
  // A name may start with digits too, as "3D" does.
  if (!startsWithNumber || defaultValue != std::to_string(value)) {
    if (NyxDicEnumerator* const named = enumeration.getEnumerator(defaultValue)) return named;
  }
  return startsWithNumber ? enumeration.findEnumeratorByValue(value) : nullptr;
}

}  // namespace EnumAsRange
