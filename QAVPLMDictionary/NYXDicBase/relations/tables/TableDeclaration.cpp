/*
 * Turns the name and uuid texts of a table or column declaration into an identity, and words the
 * error for an attribute that has no value.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/tables/TableDeclaration.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVDbBinary.h"

NyxDicIdentity identityFromTexts(const QAVUnicodeString& name, const QAVUnicodeString& uuid) {
  const QAVString narrowName(name.view());
  QAVDbBinary bytes;
  bytes.BuildFromHexaDCE(uuid);
  return {&narrowName, &bytes};
}

HRESULT reportEmptyValue(const NyxDicObj& element, const QAVUnicodeString& tag) {
  return NYX_ERROR("this='" << element.GetXNLSTag() << "', failed to recover a value for iName='" << tag << "'");
}
