#pragma once

/// How many connections one end of a relation class allows.
enum WEMDicCARDINALITY : int {
  WEMDicCARDINALITY_MANY = 1,
  WEMDicCARDINALITY_ONE = 2,
};

/// What happens to a connection when the object at one end is cloned or revised.
enum WEMDicSUBCLAUSEBEHAVIOR : int {
  WEMDicSUBCLAUSEBEHAVIOR_NONE = 1,
  WEMDicSUBCLAUSEBEHAVIOR_FLOAT = 2,      ///< It moves to the new object.
  WEMDicSUBCLAUSEBEHAVIOR_REPLICATE = 3,  ///< The new object gets a copy.
};

/// Which changes along a path put it out of date.
enum WEMDicSYNCHROSENSITIVITY : int {
  WEMDicSYNCHROSENSITIVITY_NONE = 1,
  WEMDicSYNCHROSENSITIVITY_LAST = 2,
  WEMDicSYNCHROSENSITIVITY_PATHANDLAST = 3,
};

/// The direction of a path type.
enum WEMDicORIENTATION : int {
  WEMDicORIENTATION_NEUTRAL = 1,
  WEMDicORIENTATION_IN = 2,
  WEMDicORIENTATION_OUT = 3,
  WEMDicORIENTATION_INOUT = 4,
};
