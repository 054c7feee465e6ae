#include "QAVPLMDictionary/NYXDicBase/index/NyxDicUsableExtensions.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

void NyxDicUsableExtensions::listExtensionsIfNeeded() {
  const auto isRemoved = [](const NyxDicLink<NyxDicExtension>& extension) { return !extension; };
  if (std::any_of(_ListOfAllExtensions.begin(), _ListOfAllExtensions.end(), isRemoved)) forget();
  if (!_ListOfAllExtensions.empty()) return;
  for (const NyxDicPackage* package : _dictionary.getPackages()) {
    for (NyxDicObj* extension : package->children().ofKind(WEMDicEXTENSION)) {
      _ListOfAllExtensions.emplace_back(nyx_element_cast<NyxDicExtension>(extension));
    }
  }
}

HRESULT NyxDicUsableExtensions::appendNamesFor(const QAVUnicodeString& typeName, QAVListValQAVUnicodeString& names) {
  listExtensionsIfNeeded();
  NyxDicGenericClass* type = _dictionary.getClass(typeName, /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
  if (!type) type = _dictionary.getRelationClass(typeName, /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
  if (!type) return NYX_ERROR("No Class nor RelationClass was found for name '" << typeName << "'");

  QAVListPtrNyxDicObj lineage;
  if (const HRESULT rc = type->getSuperClasses(&lineage); FAILED(rc)) return rc;
  lineage.Append(type);

  for (const NyxDicLink<NyxDicExtension>& extension : _ListOfAllExtensions) {
    if (!extension) continue;
    QAVListPtrNyxDicObj scopes;
    if (FAILED(extension->getScopes(scopes, /*includingSuper=*/true, /*loadPackageIfNeeded=*/false))) {
      return NYX_ERROR("getScopes() failed for '" << extension->GetXNLSTag() << "'");
    }
    for (NyxDicObj* scope : scopes) {
      if (lineage.Locate(scope) != 0) names.Append(extension->name().asQUS());
    }
  }
  return S_OK;
}
