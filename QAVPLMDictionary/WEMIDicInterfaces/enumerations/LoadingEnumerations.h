#pragma once

/// The stored form that a caller names when it loads or saves a package. Packages are always XML files.
enum WEMDicPERSISTENT : int {
  WEMDicPERSISTENT_UNDEF = 0,
  WEMDicPERSISTENT_XML = 2,
  WEMDicPERSISTENT_EXPRESS = 4,  ///< Withdrawn.
};

/// How much of a package a caller asks to load. Packages are always loaded whole.
enum WEMDicCONTENT : int {
  WEMDicCONTENT_ALL = 0,
};

/// What a cache holds.
enum WEMDicCACHETYPE : int {
  WEMDicCACHETYPE_METADATA = 0,
  WEMDicCACHETYPE_ADMIN = 1,
};
