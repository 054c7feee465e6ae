/*
 * Gives the knowledge tests short ways to look up types and attributes and to turn them into plain
 * texts for comparison. Lookups go either to the type dictionary, which knows published types, or
 * to the metadata dictionary, which also knows unexposed ones; comparing the two shows what a
 * publication left out. The helpers read global dictionaries, so a test calls them inside a
 * running site, after its load.
 */
#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/knowledge/QAVKnowledge.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace knowledge_tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Goes into the package element as its attributes, beside others such as UseNames where a test
// needs them.
inline constexpr char kTop[] = R"(ModelerType="Top")";

/// From the type dictionary; empty for a miss.
inline QAVIType_var published(const char* name) {
  QAVIType_var type;
  QAVGlobalFunctions::GetTypeDictionary()->FindType(name, type);
  return type;
}

/// From the metadata dictionary, exposed or not.
inline QAVIType_var loadedType(const char* name) { return theDictionary().getGenericClass(name, false, false); }
// Reaches unexposed types as well, since it goes through loadedType.
inline QAVITypeExtension_var business(const char* name) { return loadedType(name); }

inline Texts typeNames(const QAVListValQAVIType_var& types) {
  Texts names;
  for (const QAVIType_var& type : types) names.push_back(type->Name().str());
  return names;
}

inline Texts listedIn(const char* package) {
  QAVListValQAVIType_var types;
  QAVGlobalFunctions::GetTypeDictionary()->ListTypesForPackage(package, types);
  return typeNames(types);
}

// Both handles are dereferenced unchecked, so the type must be loaded and have a super type.
inline std::string superNameOf(const char* name) { return QAVSuperTypeOf(*loadedType(name))->Name().str(); }

// Keeps the order of List, which the tests compare exactly.
inline Texts attributeNames(const QAVIAttributesDescription_var& type, bool withInheritance = false) {
  QAVListValQAVAttributeInfos descriptions;
  type->List(&descriptions, withInheritance);
  Texts names;
  for (const QAVAttributeInfos& description : descriptions) names.push_back(description.Name().str());
  return names;
}

/// Throws, which fails the scenario, for a miss.
inline QAVAttributeInfos described(const char* type, const char* attribute) {
  QAVAttributeInfos* found = nullptr;
  QAVIAttributesDescription_var(loadedType(type))->FindByName(attribute, found);
  // FindByName hands over ownership; the caller gets a copy, and the found object is deleted on
  // return.
  const std::unique_ptr<QAVAttributeInfos> description(found);
  if (!description) throw std::out_of_range(attribute);
  return *description;
}

/// "name=value", with " unset" where that applies; "none" for an empty handle.
inline std::string summaryOf(const QAVIHwoParm_var& parameter) {
  // Checked first, because a type without a default gives an empty handle even on success.
  if (!parameter) return "none";
  return parameter->Name().str() + "=" + parameter->AsString().str() + (parameter->IsUnset() ? " unset" : "");
}

inline QAVIParmDictionary_var libraryTypes() { return QAVHwoGlobalFunctions::GetParmDictionary(); }

}  // namespace knowledge_tests
