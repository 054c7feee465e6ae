#pragma once

/// The type of the values of a simple attribute.
enum WEMDicPRIMITIVEType : int {
  WEMDicPRIMITIVE_UNDEF = 0,  ///< No type yet.
  WEMDicPRIMITIVE_BOOLEAN = 1,
  WEMDicPRIMITIVE_INTEGER = 2,
  WEMDicPRIMITIVE_DOUBLE = 3,
  WEMDicPRIMITIVE_STRING = 4,
  WEMDicPRIMITIVE_BINARY = 5,
  WEMDicPRIMITIVE_DATE = 6,
  WEMDicPRIMITIVE_LOGICAL = 7,
  WEMDicPRIMITIVE_URL = 8,
  WEMDicPRIMITIVE_ANYOBJECT = 9,  ///< The target of a relationship that may point to any class.
  WEMDicPRIMITIVE_ENUMERATION = 10,
  WEMDicPRIMITIVE_CLOB = 11,
};
