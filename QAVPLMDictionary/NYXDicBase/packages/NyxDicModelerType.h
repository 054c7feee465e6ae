#pragma once

#include <optional>
#include <string_view>

/// The place of a package in the layers of the data model.
enum class NyxDicModelerType : unsigned char {
  Unknown,  ///< Not declared.
  Core,
  Abstract,
  Top,
  Custo,
  Resources,
  Deployment,
  Specialization,
};

/// A customization, or a specialization, which is one too.
constexpr bool isCustomization(NyxDicModelerType type) {
  return type == NyxDicModelerType::Custo || type == NyxDicModelerType::Specialization;
}

/// The XML namespace of the current declaration model. Every other namespace belongs to an older model.
inline constexpr std::string_view kCurrentModelNamespace = "RODIvoviriradOzuvoru";

/// The word that stands for a modeler type in package files.
std::string_view modelerTypeName(NyxDicModelerType type);

/// The modeler type that a word stands for. "Unknown" cannot be declared, and gives none like any other word.
std::optional<NyxDicModelerType> parseModelerType(std::string_view name);

/// The letter that stands for a modeler type in the metadata index.
char modelerLetter(NyxDicModelerType type);

/// The XML namespace under which a package is written when it has none of its own.
std::string_view defaultNamespace(NyxDicModelerType type);
