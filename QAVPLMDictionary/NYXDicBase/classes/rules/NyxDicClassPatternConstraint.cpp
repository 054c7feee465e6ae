#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicClassPatternConstraint::acceptOwner(const NyxDicObj* owner) const {
  return owner && owner->kind() == WEMDicCLASSRULE ? S_OK : NYX_ERROR("input argument is invalid" << owner);
}
