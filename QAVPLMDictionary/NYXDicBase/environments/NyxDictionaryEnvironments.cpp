// The dictionary's environments and modelers. In factory mode they are in two registries of their own; otherwise they
// are the environments and the domains of the administration.

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminEnvironment.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/AdminWriting.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironments.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicQualifyingPackages.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexCatalogue.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The name of the loaded package of that name, for the environments to share.
const NyxDicIdentificator* loadedPackageName(const NyxDictionary& dictionary, const QAVUnicodeString& name) {
  // The pointer refers to the name inside the package, so it is for immediate use. When it is
  // null, `nameSharedWith` builds a name from the text instead.
  const NyxDicPackage* package = dictionary.findPackage(name.view());
  return package ? &package->name() : nullptr;
}

// Takes a null object as E_FAIL, so callers can pass the result of a lookup straight in. The
// interface bound is chosen by the object's own `Type()`, and the cast does not check it:
// `Interface` has to be the one that belongs to that type.
template <class Interface>
HRESULT handOutAdminObject(NyxDicAdminObj* object, Interface** out) {
  return object ? object->bind_Interface(object->Type(), reinterpret_cast<void**>(out)) : E_FAIL;
}

HRESULT createInAdministration(NyxDictionary& dictionary, const QAVUnicodeString& name, WEMIDicEnvironment** out) {
  // Checked before anything is created, so a call that could not return the environment changes
  // nothing.
  if (!out) return E_FAIL;
  if (dictionary.getAdminEnvironment(name)) return NYX_ERROR("Environment '" << name << "' already exists");
  const QAVUnicodeString oid = dictionary.computeAdminOid(WEMDicADMINTYPE_ENVIRONMENT, name);
  NyxDicAdminEnvironment* created = nullptr;
  const HRESULT rc = dictionary.createAdminEnvironment(name, oid, &created);
  // `created` is used only after the creation has succeeded; otherwise its error code is passed
  // on.
  return FAILED(rc) ? rc : handOutAdminObject(created, out);
}

HRESULT removeFromAdministration(NyxDictionary& dictionary, const QAVUnicodeString& name) {
  NyxDicAdminEnvironment* environment = dictionary.getAdminEnvironment(name);
  // The removal takes the object rather than its name, so an unknown name has to be caught here.
  if (!environment) return NYX_ERROR("Could not find Environment '" << name << "'");
  return dictionary.removeAdminEnvironment(environment);
}

}  // namespace

// Environments

HRESULT NyxDictionary::CreateEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) {
  const HRESULT rc = fromFactory_ ? _environments->createEnvironment(name, environment)
                                  : createInAdministration(*this, name, environment);
  // Called after a failure as well; `rc` keeps the outcome of the creation for the caller.
  dumpAdminAfter(*this, NyxDicAdminEvent::EnvironmentCreated, name);
  return rc;
}

HRESULT NyxDictionary::RemoveEnvironment(const QAVUnicodeString& name) {
  const HRESULT rc = fromFactory_ ? _environments->removeEnvironment(name) : removeFromAdministration(*this, name);
  dumpAdminAfter(*this, NyxDicAdminEvent::EnvironmentRemoved, name);
  return rc;
}

HRESULT NyxDictionary::GetEnvironment(const QAVUnicodeString& name, WEMIDicEnvironment** environment) const {
  if (fromFactory_) return _environments->getEnvironment(name, environment);
  return handOutAdminObject(getAdminEnvironment(name), environment);
}

HRESULT NyxDictionary::GetEnvironmentNames(QAVListValQAVUnicodeString& names) const {
  // Replaces what the caller's list held, so an empty result, and with it E_FAIL, depends on the
  // registry alone.
  names = fromFactory_ ? _environments->getEnvironmentNames() : adminNamesOf(_admin->all<NyxDicAdminEnvironment>());
  return names.empty() ? E_FAIL : S_OK;
}

NyxDicEnvironment* NyxDictionary::getEnvironment(const QAVUnicodeString& name) const {
  // Only the factory registry holds `NyxDicEnvironment` objects. In the other mode the answer is
  // null whatever the name, and `GetEnvironment` is the way to reach an environment.
  if (fromFactory_) return _environments->getEnvironment(name);
  NYX_TRACE(0, "--- Oops ?!? You sure it's relevant NyxDictionary::getEnvironment('"
                   << name << "') be called when data member fromFactory_='false");
  NYX_CALL_STACK_ONCE();
  return nullptr;
}

void NyxDictionary::addAuthoring(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName) {
  // Goes to the factory registry without a test of the mode. The package need not be loaded: its
  // name is recorded either way, and is merely shared when the package is there.
  _environments->addAuthoring(environmentName,
                              nameSharedWith(loadedPackageName(*this, packageName), packageName.view()));
}

void NyxDictionary::addUsable(const QAVUnicodeString& environmentName, const QAVUnicodeString& packageName) {
  _environments->addUsable(environmentName, nameSharedWith(loadedPackageName(*this, packageName), packageName.view()));
}

void NyxDictionary::complete(const QAVUnicodeString& environmentName) {
  // Completes a single environment from all the loaded packages. A name without an environment has
  // no effect, as `complete` does not create one.
  for (NyxDicPackage* package : _packages.as<NyxDicPackage>()) _environments->complete(environmentName, *package);
}

HRESULT NyxDictionary::addPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                  bool isAuthoring) {
  const NyxDicPackage* package = getPackage(packageName);
  if (!package) return E_FAIL;
  // Set once the package is known to exist but before it is added, so an unknown package leaves
  // the timestamp alone while a failure in the next call does not.
  SetLastModTimestamp();
  return package->addPackage(environment, packageName, isAuthoring);
}

HRESULT NyxDictionary::addCustoPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                       bool isAuthoring) {
  const NyxDicPackage* package = getPackage(packageName);
  if (!package) return E_FAIL;
  SetLastModTimestamp();
  // The same steps as `addPackage`, down to the timestamp; only this last call differs.
  return package->addCustoPackage(environment, packageName, isAuthoring);
}

void NyxDictionary::getAuthoringPackageNames(QAVListValQAVUnicodeString& names) {
  // Copies the kept list over the caller's, so changes to `names` do not reach the cache.
  names = _qualifyingPackages->authoring();
}

void NyxDictionary::getUsablePackageNames(QAVListValQAVUnicodeString& names) { names = _qualifyingPackages->usable(); }

// Modelers

HRESULT NyxDictionary::GetModeler(const QAVUnicodeString& name, WEMIDicModeler** modeler) const {
  return fromFactory_ ? _modelers->getModeler(name, modeler) : handOutAdminObject(getAdminDomain(name), modeler);
}

HRESULT NyxDictionary::GetModelerNames(QAVListValQAVUnicodeString& names) const {
  if (fromFactory_) {
    // Appends, whereas the other branch replaces the list. In factory mode names already in the
    // list stay and are enough for S_OK, so pass an empty one.
    _modelers->getModelerNames(names);
  } else {
    names = adminNamesOf(_admin->all<NyxDicAdminDomain>());
  }
  return names.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDictionary::GetModelerName(const QAVUnicodeString& packageName, QAVUnicodeString& modelerName) const {
  const QAVUnicodeString indexed = index().getModelerName(packageName);
  // Three outcomes: a package indexed under "M" gives "M" and S_OK; one marked as having no
  // modeler gives an empty name and S_FALSE; one the index does not know gives its own name and
  // S_FALSE. As S_FALSE passes `SUCCEEDED`, a caller that needs a real modeler has to compare with
  // S_OK.
  if (!indexed.empty() && indexed != NyxDicIndexCatalogue::kNoModeler) {
    modelerName = indexed;
    return S_OK;
  }
  // A modeler may have a name of one letter; only "?" is the index's mark for a package without modeler.
  modelerName = indexed.empty() ? packageName : "";
  return S_FALSE;
}

void NyxDictionary::valuateModelersDM(const NyxDicPackage& package) { package.addModeler(*_modelers); }

void NyxDictionary::loadModelers() {
  // The order of `_packages` matters: `addCusto` ignores a customization whose modeler is not
  // declared yet, so the root package has to come first. Modelers already in the registry are not
  // cleared beforehand, and they keep their root.
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) valuateModelersDM(*package);
}
