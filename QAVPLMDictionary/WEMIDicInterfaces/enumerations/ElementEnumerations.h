#pragma once

/// The visibility of an element. Every element is public.
enum WEMDicVISIBILITY : int {
  WEMDicVISIBILITY_PUBLIC = 1,
  WEMDicVISIBILITY_PROTECTED = 2,
  WEMDicVISIBILITY_PRIVATE = 3,
};

/// How far customers may use an element.
enum WEMDicCUSTOMEREXPOSITION : int {
  WEMDicCUSTOMEREXPOSITION_UNDEF = 0,  ///< Not declared.
  WEMDicCUSTOMEREXPOSITION_NONE = 1,
  WEMDicCUSTOMEREXPOSITION_PROGRAMMER = 2,
  WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY = 3,  ///< Open to programs, but not offered in user interfaces.
};

/// What a caller of IsExposedForPurpose wants to use an element for.
enum WEMDicCUSTOMEREXPOSITIONPURPOSE : int {
  WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE = 1,  ///< Use through the knowledge library.
};

/// The level at which a class or an attribute is exposed to business rules.
enum WEMDicOBREXPOSITION : int {
  WEMDicOBREXPOSITION_UNDEF = 0,  ///< Not declared, or not applicable.
  WEMDicOBREXPOSITION_L0 = 1,
  WEMDicOBREXPOSITION_L1 = 2,
};

/// Whether other modelers may derive from a class.
enum WEMDicOBRDERIVABLE : int {
  WEMDicOBRDERIVABLE_UNDEF = 0,
  WEMDicOBRDERIVABLE_NO = 2,
  WEMDicOBRDERIVABLE_YES = 3,
};

/// The core type that a class descends from.
enum WEMDicRIDIZOZTYPE : int {
  WEMDicRIDIZOZTYPE_NONE = 0,
  WEMDicRIDIZOZTYPE_INSTANCE = 1,
  WEMDicRIDIZOZTYPE_REPINSTANCE = 2,
  WEMDicRIDIZOZTYPE_REFERENCE = 3,
  WEMDicRIDIZOZTYPE_REPREFERENCE = 4,
  WEMDicRIDIZOZTYPE_PORT = 5,
  WEMDicRIDIZOZTYPE_CONNECTION = 6,
};

/// The clients that a package is meant for, from its property "Architecture".
enum WEMDicARCHITECTURE : int {
  WEMDicARCHITECTURE_ALL = 0,
  WEMDicARCHITECTURE_WEB = 1,
  WEMDicARCHITECTURE_NATIVE = 2,  ///< Any other value, or no such property.
};

/// The kind of access that a service needs.
enum WEMDicSECURITYPATTERN : int {
  WEMDicSECURITYPATTERN_NONE = 0,
  WEMDicSECURITYPATTERN_BROWSE = 1,
  WEMDicSECURITYPATTERN_QUERY = 2,
  WEMDicSECURITYPATTERN_CREATE = 3,
  WEMDicSECURITYPATTERN_MODIFY = 4,
  WEMDicSECURITYPATTERN_DELETE = 5,
};
