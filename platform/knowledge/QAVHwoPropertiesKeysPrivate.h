#pragma once

/// The properties of types and attributes that mean something to the platform, and their values.
struct QAVHwoPropertiesKeysPrivate {
  // Keys.
  static constexpr char AttributeController[] = "AttributeController";
  static constexpr char AutomaticAssociation[] = "AutomaticAssociation";
  static constexpr char CanBeWrittenOnlyOnce[] = "CanBeWrittenOnlyOnce";
  static constexpr char Deprecated[] = "Deprecated";
  static constexpr char IconName[] = "IconName";
  static constexpr char InstantiationType[] = "InstantiationType";
  static constexpr char JyrNew_InstanciationMethod[] = "JyrNew_InstanciationMethod";
  static constexpr char ManipulationUnit[] = "ManipulationUnit";
  static constexpr char Multiline[] = "multiline";
  static constexpr char Searchable[] = "Searchable";

  // Values of the yes-or-no keys, spelt as package files spell them.
  static constexpr char Value_true[] = "Yes";
  static constexpr char Value_false[] = "No";

  // Values of `CanBeWrittenOnlyOnce`.
  static constexpr char CanBeWrittenOnlyOnce_AtCreation[] = "CanBeWrittenOnlyOnce_AtCreation";
  static constexpr char CanBeWrittenOnlyOnce_Later[] = "CanBeWrittenOnlyOnce_Later";
};
