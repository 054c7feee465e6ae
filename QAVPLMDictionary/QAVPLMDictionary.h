#pragma once

// The one header that a caller of the public interfaces needs. Start from GetWEMIDicMgr, or from NYXDictionaryFactory.
//
// Checking a draft package, as examples/check_package.cpp does, goes past the interfaces to the implementation classes,
// through four headers: NYXDicBase/context/NyxDicData.h for the process's dictionary,
// NYXDicBase/dictionary/NyxDictionary.h for the load in build-time mode and its findings,
// NYXDicTools/diagnostics/NyxDicCheckError.h for one finding, and NYXDicError/AllErrors.h for the declaration rules and
// their reports.

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/GetWEMIDicMgr.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/NYXDictionaryFactory.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/QAVPLMRelationEnums.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
