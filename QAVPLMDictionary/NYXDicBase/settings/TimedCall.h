#pragma once

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"

/// Times the rest of a public call under `label` when `NYXDIC_PerfoTimer` is set.
#define NYX_TIMED(label) NYX_TIMED_IF(NyxDicEnvVarMgr::getInstance().perfoTimer(), label)
