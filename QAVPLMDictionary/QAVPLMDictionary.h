#pragma once

// The one header that a caller of the dictionary needs. Start from GetWEMIDicMgr, or from NYXDictionaryFactory.

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/GetWEMIDicMgr.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/NYXDictionaryFactory.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/QAVPLMRelationEnums.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
