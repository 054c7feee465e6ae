// How elements and packages enter the dictionary, change their keys and leave it.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicPackage.h"

namespace {

HRESULT reportUuidViolation(const NyxDicObj& registered, const NyxDicObj& refused) {
  NYX_ERROR("Uuid violation: is already defined ! " << refused.getUuid());
  NYX_ERROR("Uuid is already defined for '" << registered.getXNLSTag() << "'");
  NYX_ERROR("Could not insert '" << refused.getXNLSTag() << "'");
  NYX_CALL_STACK();
  return E_FAIL;
}

void queueForEndOfLoad(NyxDicPendingReferences& pending, NyxDicObj& element, bool addSystemAttributes) {
  switch (element.kind()) {
    case WEMDicCLASS:
    case WEMDicEXTENSION:
      pending[NyxDicQueue::CheckClass].add(element);
      if (addSystemAttributes) pending[NyxDicQueue::AddSystemAttribute].add(element);
      break;
    case WEMDicRELATIONCLASS: pending[NyxDicQueue::CheckRelationClass].add(element); break;
    case WEMDicDISCIPLINE: pending[NyxDicQueue::CheckDiscipline].add(element); break;
    default: break;
  }
}

}  // namespace

// Elements

HRESULT NyxDictionary::InsertAndSteal(NyxDicObj* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT << ", NewObj is NULL");
  const auto stolen = QAVRef<NyxDicObj>::adopt(element);
  if (!_registry->insert(*element)) return reportUuidViolation(*search_Obj(element->getUuid()), *element);

  queueForEndOfLoad(*_pending, *element, _AddSystemAttribute);
  if (element->kind() != WEMDicPACKAGE && !element->getOwnedBy()) return NYX_ERROR("Damned, ownedBy is NULL");
  return S_OK;
}

HRESULT NyxDictionary::DeleteAndDestroy(NyxDicObj* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT << ", iObj is NULL");
  // A dictionary that is being flushed empties its tables in one go.
  if (isNull()) return S_OK;

  _pending->forget(*element);
  if (element->kind() == WEMDicPACKAGE) _packages.erase(*element);
  return _registry->remove(*element) ? S_OK : E_FAIL;
}

HRESULT NyxDictionary::changeUuid(NyxDicObj& element, const QAVUuid& uuid) {
  if (!_registry->contains(element)) return element.setUuid(uuid);
  const NyxDicObj* holder = search_Obj(uuid);
  if (holder && holder != &element) return E_FAIL;
  return _registry->changeUuid(element, uuid);
}

HRESULT NyxDictionary::rename(NyxDicObj& element, const NyxDicIdentificator& name) {
  if (_packages.contains(element) && !_packages.rekey(element, name)) return E_FAIL;
  const HRESULT rc = element.setName(name);
  if (SUCCEEDED(rc)) _registry->refileByName(element);
  return rc;
}

HRESULT NyxDictionary::insertIntoDatabaseNameIndex(const NyxDicIdentificator& databaseName, NyxDicObj* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT);
  _registry->addDatabaseName(databaseName, *element);
  return S_OK;
}

HRESULT NyxDictionary::SetLastModTimestamp() {
  ++_lastModTimestamp;
  return S_OK;
}

// Packages

HRESULT NyxDictionary::createPackage(const QAVString* name, const QAVDbBinary* uuid, NyxDicPackage*& package) {
  if (!name) return NYX_ERROR(_INVALID_INPUT);
  if (_packages.Search(name)) {
    NYX_ERROR("Package '" << *name << "' already exists");
    NYX_CALL_STACK();
    return E_FAIL;
  }

  auto* created = new NyxDicPackage(*this, name, uuid);
  if (FAILED(InsertAndSteal(created))) return NYX_ERROR("Could not create Package '" << *name << "'");
  _packages.Append(created);
  const auto* kept = _placesOfRemovedPackages.find(created->getName());
  const bool isBroughtByTheLoad = _pending->isLoadUnderWay();
  created->takeLoadPlace(kept ? kept->value : ++_packagesCreated, isBroughtByTheLoad, kept && isBroughtByTheLoad);
  if (isBroughtByTheLoad) _packagesOfTheLoads.push_back(created->getName());
  package = created;
  return S_OK;
}

void NyxDictionary::settleLoadPlaces() {
  for (const NyxDicIdentificator& name : std::exchange(_packagesOfTheLoads, {})) {
    if (NyxDicPackage* package = findPackage(name.view())) package->settleLoadPlace();
  }
}

HRESULT NyxDictionary::CreatePackage(const QAVString* name, const QAVDbBinary* uuid, const QAVString*,
                                     WEMIDicPackage** package) {
  NyxDicPackage* created = nullptr;
  if (package && SUCCEEDED(createPackage(name, uuid, created)) && SUCCEEDED(mq::bind_Interface(created, package))) {
    return S_OK;
  }
  return NYX_ERROR("Failed to create Package '" << (name ? name->view() : "") << "'");
}

HRESULT NyxDictionary::RemovePackage(const QAVString* name) {
  if (const NyxDicPackage* package = name ? findPackage(name->view()) : nullptr) {
    _placesOfRemovedPackages.erase(package->getName());
    _placesOfRemovedPackages.insert({package->getName(), package->loadPlace()});
  }
  const HRESULT rc = removeFailedPackage(name);
  if (rc == S_OK) _pending->noteRemoval();
  return rc;
}

HRESULT NyxDictionary::removeFailedPackage(const QAVString* name) {
  if (!name) return NYX_ERROR(_INVALID_INPUT);
  NyxDicObj* package = _packages.Search(name);
  if (!package) {
    NYX_WARNING(" Package " << *name << " was not found");
    return S_FALSE;
  }

  _packages.erase(*package);
  const HRESULT rc = package->RemoveFromDictionary();
  SetLastModTimestamp();
  return rc;
}

NyxDicPackage* NyxDictionary::findPackage(std::string_view name) const { return _packages.find<NyxDicPackage>(name); }

bool NyxDictionary::isPackageLoaded(const QAVUnicodeString& name) const { return findPackage(name) != nullptr; }

NyxDicPackage* NyxDictionary::getPackage(const QAVUnicodeString& name) {
  const QAVUnicodeString packageName(name.view().substr(0, name.view().find('.')));
  if (packageName.empty()) {
    NYX_ERROR(_INVALID_INPUT << ": name='" << name << "'");
    NYX_CALL_STACK_ONCE();
    return nullptr;
  }

  NyxDicPackage* package = findPackage(packageName);
  if (package || !_isIncrementalLoading) return package;
  _lookup->loadOnDemand(packageName, fromFactory_);
  return findPackage(packageName);
}

NyxDicPackage* NyxDictionary::getPackage(const QAVString& name) { return getPackage(QAVUnicodeString(name.view())); }

QAVListPtr<NyxDicPackage> NyxDictionary::getPackages() const {
  QAVListPtr<NyxDicPackage> packages;
  for (NyxDicPackage* package : _packages.as<NyxDicPackage>()) packages.Append(package);
  return packages;
}

HRESULT NyxDictionary::GetPackages(QAVListValWEMIDicPackage_var& packages) const {
  packages.RemoveAll();
  return ToExternalWorld(packages, _packages);
}

HRESULT NyxDictionary::GetPackages(QAVListPtrIUnknown* packages, unsigned char withoutResources) const {
  if (!packages) return E_FAIL;
  for (const NyxDicPackage* package : _packages.as<NyxDicPackage>()) {
    if (withoutResources && package->modelerType() == NyxDicModelerType::Resources) continue;
    mq::appendInterface(package, *packages);
  }
  return S_OK;
}

HRESULT NyxDictionary::GetLoadedPackageNames(QAVListValQAVUnicodeString& names) const {
  names.RemoveAll();
  for (const NyxDicObj* package : _packages) names.Append(package->getName().asQUS());
  return S_OK;
}

HRESULT NyxDictionary::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicObj* package : _packages) declarations.Append(package);
  for (NyxDicEmofPackage* package : _behaveDictionary->packages()) declarations.Append(package);
  return S_OK;
}
