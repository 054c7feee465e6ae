// The dictionary's environments and modelers. In factory mode they are in two registries of their own; otherwise they
// are the environments and the domains of the administration.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironments.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

const QAVListValQAVUnicodeString& fillOnce(QAVListValQAVUnicodeString& names, const NyxHashList& packages,
                                           bool (NyxDicPackage::*qualifies)() const) {
  if (!names.empty()) return names;
  for (const NyxDicPackage* package : packages.as<NyxDicPackage>()) {
    if ((package->*qualifies)()) names.Append(package->name().asQUS());
  }
  return names;
}

}  // namespace

// Environments

HRESULT NyxDictionary::CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) {
  return fromFactory_ ? _environments->createEnvironment(name, environment) : E_FAIL;
}

HRESULT NyxDictionary::RemoveEnvironment(const QAVUnicodeString& name) {
  return _environments->removeEnvironment(name);
}

HRESULT NyxDictionary::GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const {
  return _environments->getEnvironment(name, environment);
}

HRESULT NyxDictionary::GetEnvironmentNames(QAVListValQAVUnicodeString& names) const {
  names = _environments->getEnvironmentNames();
  return names.empty() ? E_FAIL : S_OK;
}

NyxDicEnvironment* NyxDictionary::createEnvironment(const QAVUnicodeString& name) const {
  return new NyxDicEnvironment(*this, name);
}

NyxDicEnvironment* NyxDictionary::getEnvironment(const QAVUnicodeString& name) const {
  if (fromFactory_) return _environments->getEnvironment(name);
  NYX_TRACE(0, "--- Oops ?!? You sure it's relevant NyxDictionary::getEnvironment('"
                   << name << "') be called when data member fromFactory_='false");
  NYX_CALL_STACK_ONCE();
  return nullptr;
}

void NyxDictionary::addAuthoring(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName) {
  _environments->addAuthoring(environmentName, packageName);
}

void NyxDictionary::addUsable(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName) {
  _environments->addUsable(environmentName, packageName);
}

void NyxDictionary::complete(const QAVUnicodeString& environmentName) {
  for (NyxDicPackage* package : _packages.as<NyxDicPackage>()) _environments->complete(environmentName, *package);
}

HRESULT NyxDictionary::addPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                  bool isAuthoring) {
  const NyxDicPackage* package = getPackage(packageName);
  if (!package) return E_FAIL;
  SetLastModTimestamp();
  return package->addPackage(environment, packageName, isAuthoring);
}

HRESULT NyxDictionary::addCustoPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                       bool isAuthoring) {
  const NyxDicPackage* package = getPackage(packageName);
  if (!package) return E_FAIL;
  SetLastModTimestamp();
  return package->addCustoPackage(environment, packageName, isAuthoring);
}

void NyxDictionary::getAuthoringPackageNames(QAVListValQAVUnicodeString& names) {
  names = fillOnce(_authoringPackageNames, _packages, &NyxDicPackage::isAuthoring);
}

void NyxDictionary::getUsablePackageNames(QAVListValQAVUnicodeString& names) {
  names = fillOnce(_usablePackageNames, _packages, &NyxDicPackage::isUsable);
}

// Modelers

HRESULT NyxDictionary::GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) const {
  return _modelers->getModeler(name, modeler);
}

HRESULT NyxDictionary::GetModelerNames(QAVListValQAVUnicodeString& names) const {
  _modelers->getModelerNames(names);
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDictionary::GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) const {
  const QAVUnicodeString indexed = index().getModelerName(packageName);
  if (indexed.GetLengthInChar() > 1) {
    modelerName = indexed;
    return S_OK;
  }
  // One character is the index's mark for a package without modeler.
  modelerName = indexed.empty() ? packageName : "";
  return S_FALSE;
}

void NyxDictionary::valuateModelersDM(const NyxDicPackage& package) { package.addModeler(*_modelers); }

void NyxDictionary::loadModelers() {
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) valuateModelersDM(*package);
}
