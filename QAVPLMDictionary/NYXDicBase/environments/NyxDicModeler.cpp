/*
 * Compares the package names stored for a modeler with a set of usable names, to list either the
 * packages or their classes. The dictionary is consulted only for classes, and a stored name for
 * which it has no package adds nothing.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModeler.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"

HRESULT NyxDicModeler::GetRootPackageName(QAVUnicodeString& name) const {
  name = _rootPackageName.asQUS();
  return S_OK;
}

void NyxDicModeler::getUsablePackageNames(const NyxDicNameSet& usable, QAVListValQAVUnicodeString& names) const {
  if (usable.contains(_rootPackageName)) names.Append(_rootPackageName.asQUS());
  for (const NyxDicIdentificator& name : _packageNames) {
    if (usable.contains(name)) names.Append(name.asQUS());
  }
}

HRESULT NyxDicModeler::getUsablesClasses(NyxDictionary& dictionary, const QAVUnicodeString& coreTypeName,
                                         const NyxDicNameSet& usable, QAVListValQAVUnicodeString& names) const {
  const NyxDicGenericClass* coreType =
      dictionary.getGenericClass(coreTypeName, /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
  if (!coreType) return E_FAIL;

  const auto appendClassesOf = [&](const NyxDicIdentificator& packageName) {
    // Tested before `getPackage`, so the dictionary is not asked for a package that is not usable.
    if (!usable.contains(packageName)) return;
    const NyxDicPackage* package = dictionary.getPackage(packageName.asQUS());
    if (package) package->getUsablesClasses(coreType, names);
  };
  for (const NyxDicIdentificator& name : _packageNames) appendClassesOf(name);
  appendClassesOf(_rootPackageName);
  // The test is on the whole list, not on what was added here: a list that already holds names
  // when it is passed in gives S_OK.
  return names.empty() ? E_FAIL : S_OK;
}
