#pragma once

/// The ways in which a business type is classified.
struct QAVHwoTypeQualification {
  enum class Nature { Standard = 0, Extension = 1, Customization = 2, DeploymentExtension = 3 };
  enum class Origin { Modeler = 0, Discipline = 1, Customer = 2 };
  enum class Location { Database = 0, Session = 1 };
};
