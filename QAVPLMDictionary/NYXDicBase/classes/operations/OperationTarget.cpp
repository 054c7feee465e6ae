#include "QAVPLMDictionary/NYXDicBase/classes/operations/OperationTarget.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

std::optional<HRESULT> readOperationTarget(NyxDicElement& source, QAVUnicodeString& targetName, std::string_view tag,
                                           std::string_view value) {
  if (tag == "TargetRef") {
    NYX_WARNING("Obsolete tag '" << tag << "' is used in the definition of '" << source.GetXNLSTag() << "'");
    return S_OK;
  }
  if (tag != kOperationTargetTag) return std::nullopt;
  targetName.assign(value);
  NyxDictionary* dictionary = source.dictionary();
  return dictionary ? dictionary->addPendingRefBy_TargetName(source) : E_FAIL;
}

NyxDicIdentificator ownerNameOf(const NyxDicElement& element) {
  const NyxDicObj* owner = element.getOwnedBy();
  return owner ? owner->getName() : NyxDicIdentificator();
}
