/*
 * Keeps one `NyxDicModeler` for each modeler name and forwards questions to it. `add` has to come
 * before `addCusto` for the same modeler, and the other methods only read the map.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"

#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicModeler.h"

NyxDicModeler* NyxDicModelers::find(const QAVUnicodeString& modelerName) const {
  const auto* entry = _modelers.find(modelerName);
  return entry ? entry->value.get() : nullptr;
}

void NyxDicModelers::add(const QAVUnicodeString& modelerName, const NyxDicIdentificator& packageName) {
  // A modeler that is already known stays as it is, with the customizations it has gathered.
  if (!find(modelerName)) _modelers.insert({modelerName, QAVMakeRef<NyxDicModeler>(packageName)});
}

void NyxDicModelers::addCusto(const QAVUnicodeString& modelerName, const NyxDicIdentificator& packageName) {
  if (NyxDicModeler* modeler = find(modelerName)) modeler->addPackage(packageName);
}

HRESULT NyxDicModelers::getModeler(const QAVUnicodeString& modelerName, WEMIDicModeler** modeler) const {
  NyxDicModeler* found = find(modelerName);
  // Either a missing modeler or a null out pointer gives E_FAIL before anything is dereferenced.
  return found && modeler ? found->QueryInterface(IID_WEMIDicModeler, reinterpret_cast<void**>(modeler)) : E_FAIL;
}

void NyxDicModelers::getModelerNames(Names& names) const {
  for (const auto& entry : _modelers) names.Append(entry.key);
}

HRESULT NyxDicModelers::getUsablePackageNames(const QAVUnicodeString& modelerName, const NyxDicNameSet& usable,
                                              Names& names) const {
  const NyxDicModeler* modeler = find(modelerName);
  if (!modeler) return E_FAIL;
  modeler->getUsablePackageNames(usable, names);
  // Succeeds even when no package is usable, so the caller has to look at the list.
  // `getUsablesClasses` reports an empty list as a failure instead.
  return S_OK;
}

HRESULT NyxDicModelers::getUsablesClasses(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                                          const NyxDicNameSet& usable, Names& names) const {
  const NyxDicModeler* modeler = find(modelerName);
  return modeler ? modeler->getUsablesClasses(_owner, coreTypeName, usable, names) : E_FAIL;
}
