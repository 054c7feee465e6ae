#pragma once

// The header that a caller of the public interfaces includes. Start from GetWEMIDicMgr, or from NYXDictionaryFactory.
// A host that goes further, as examples/start_from_cache.cpp does, adds two platform headers: platform/host/QAVHost.h
// to tell the library of its host before the first call, and platform/xml/QAVISAXXMLReader.h to feed it the server's
// stream through the reader that GetStreamParser hands out.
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
