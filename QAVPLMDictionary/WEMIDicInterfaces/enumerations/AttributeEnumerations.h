#pragma once

/// Who may see and change an attribute or a path.
enum WEMDicPROTECTION : int {
  WEMDicPROTECTION_UNDEF = 0,  ///< Not declared.
  WEMDicPROTECTION_USER = 1,
  WEMDicPROTECTION_FREE = 2,
  WEMDicPROTECTION_EXTERNAL = 3,
  WEMDicPROTECTION_EXTERNALIN = 4,
  WEMDicPROTECTION_EXTERNALRO = 5,
  WEMDicPROTECTION_INTERNAL = 6,
  WEMDicPROTECTION_INTERNALRO = 7,
  WEMDicPROTECTION_PRIVATE = 8,
};

/// Whether end users see an attribute; follows from its protection.
enum WEMDicPLMVISIBILITY : int {
  WEMDicPLMVISIBILITY_UNDEF = 0,
  WEMDicPLMVISIBILITY_VISIBLE = 1,  ///< Protection User.
  WEMDicPLMVISIBILITY_HIDDEN = 2,   ///< Any other protection.
};

/// Which code may use an attribute; follows from its protection.
enum WEMDicPLMEXPOSITION : int {
  WEMDicPLMEXPOSITION_UNDEF = 0,
  WEMDicPLMEXPOSITION_PUBLIC = 1,    ///< Protections User and Free.
  WEMDicPLMEXPOSITION_EXTERNAL = 2,  ///< The three External protections.
  WEMDicPLMEXPOSITION_INTERNAL = 3,  ///< The two Internal protections, and Private.
};

/// Whether a client may change an attribute; follows from its protection.
enum WEMDicPLMCLIENTEDITABILITY : int {
  WEMDicPLMCLIENTEDITABILITY_UNDEF = 0,
  WEMDicPLMCLIENTEDITABILITY_EDITABLE = 1,
  WEMDicPLMCLIENTEDITABILITY_READONLY = 2,  ///< Protections ExternalRO, InternalRO and Private.
};

/// How the values of a multivalued attribute are kept.
enum WEMDicCOLLECTION : int {
  WEMDicCOLLECTION_UNDEF = 0,
  WEMDicCOLLECTION_ARRAY = 1,
  WEMDicCOLLECTION_BAG = 2,
  WEMDicCOLLECTION_LIST = 3,
  WEMDicCOLLECTION_SET = 4,
};

/// Where the targets of a relationship live.
enum WEMDicSCOPE : int {
  WEMDicSCOPE_INTERNAL = 1,
  WEMDicSCOPE_EXTERNAL = 2,
  WEMDicSCOPE_VAULT = 3,
  WEMDicSCOPE_PATH = 4,
};

/// What a relationship means for the lifetime of its targets.
enum WEMDicSEMANTICS : int {
  WEMDicSEMANTICS_UNKNOWN = 1,
  WEMDicSEMANTICS_REFERENCE = 2,
  WEMDicSEMANTICS_COMPOSITION = 4,
};

/// The access that a mask grants to an attribute.
enum WEMDicACCESSMODE : int {
  WEMDicACCESSMODE_NONE = 1,
  WEMDicACCESSMODE_READ = 2,
  WEMDicACCESSMODE_WRITE = 3,
  WEMDicACCESSMODE_READWRITE = 4,
};

/// The access that a customer's code has to an attribute.
enum WEMDicCUSTOUSERACCESS : int {
  WEMDicCUSTOUSERACCESS_NONE = 0,
  WEMDicCUSTOUSERACCESS_READONLY = 1,
  WEMDicCUSTOUSERACCESS_READWRITE = 2,
};

/// Whether an attribute can be given a value only once, and when.
enum WEMDicSETONLYONCE : int {
  WEMDicSETONLYONCE_NO = 1,
  WEMDicSETONLYONCE_ATCREATION = 2,
  WEMDicSETONLYONCE_LATER = 3,
};

/// The system role that a simple attribute has by its name.
enum WEMDicATTRIBUTEFUNCTIONALUSAGE : int {
  WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE = 0,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_MATURITY = 1,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_MODIFIED = 2,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_ORGANIZATION = 3,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_ORIGINATED = 4,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_OWNER = 5,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_PROJECT = 6,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVED = 7,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVEDBY = 8,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_REVISION = 9,
  WEMDicATTRIBUTEFUNCTIONALUSAGE_MAJORREVISION = 10,
};

/// Where an entry of a mask takes its name from.
enum WEMDicSmartNaming : int {
  NoSmartName = 0,    ///< The stored name.
  DUAMSmartName = 1,  ///< Default naming, for the entries of a default mask.
  UAMSmartName = 2,   ///< The name follows the attribute mask.
};
