#pragma once

/// The names under which the platform knows its system attributes, its root types and their package.
struct QAVHwoPLMDefinitions {
  // System attributes.
  static constexpr char Attribute_cestamp[] = "cestamp";
  static constexpr char Attribute_logicalid[] = "logicalid";
  static constexpr char Attribute_majorrevision[] = "majorrevision";
  static constexpr char Attribute_maturity[] = "maturity";
  static constexpr char Attribute_modified[] = "modified";
  static constexpr char Attribute_organization[] = "organization";
  static constexpr char Attribute_originated[] = "originated";
  static constexpr char Attribute_owner[] = "owner";
  static constexpr char Attribute_physicalid[] = "physicalid";
  static constexpr char Attribute_project[] = "project";
  static constexpr char Attribute_reserved[] = "reserved";
  static constexpr char Attribute_reservedby[] = "reservedby";
  static constexpr char Attribute_revision[] = "revision";
  static constexpr char Attribute_Policy[] = "Policy";

  // The names that older models give to the same attributes.
  static constexpr char Attribute_CESTAMP[] = "CESTAMP";
  static constexpr char Attribute_C_created[] = "C_created";
  static constexpr char Attribute_C_modified[] = "C_modified";
  static constexpr char Attribute_LOCKSTATUS[] = "LOCKSTATUS";
  static constexpr char Attribute_LOCKUSER[] = "LOCKUSER";
  static constexpr char Attribute_LOGICALID[] = "LOGICALID";
  static constexpr char Attribute_PHYSICALID[] = "PHYSICALID";
  static constexpr char Attribute_V_maturity[] = "V_maturity";
  static constexpr char Attribute_V_organization[] = "V_organization";
  static constexpr char Attribute_V_project[] = "V_project";
  static constexpr char Attribute_V_user[] = "V_user";
  static constexpr char Attribute_V_version[] = "V_version";

  // Root types.
  static constexpr char Type_BusinessType[] = "BusinessType";
  static constexpr char Type_DatabaseObjectType[] = "DatabaseObjectType";
  static constexpr char Type_RelationType[] = "RelationType";

  /// The knowledge package of the root types.
  static constexpr char REDozaDaredudPackage[] = "REDozaDaredud";
};
