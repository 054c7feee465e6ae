#include "QAVPLMDictionary/NYXDicEmof/NyxEmofDictionary.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <unordered_map>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofSAXHandler.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVAbendInfo.h"
#include "platform/system/QAVStackTrace.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

namespace {

/// Removes an ending that the name holds only once.
bool removeEnding(std::string_view& name, std::string_view ending) {
  if (!name.ends_with(ending) || name.find(ending) != name.size() - ending.size()) return false;
  name.remove_suffix(ending.size());
  return true;
}

/// Which of the packages that the dictionary has let go of something still holds. What they hold of one another and the
/// one reference that the dictionary keeps on each do not count, so packages that only one another hold are not held;
/// but a package that something else holds keeps whole those that it refers to.
/// `weights` receives the number of elements of each package.
std::vector<bool> stillHeld(const std::vector<QAVRef<NyxDicEmofPackage>>& packages, std::vector<std::size_t>& weights) {
  // Package by package, each with its elements.
  std::vector<const NyxDicEmofElement*> elements;
  std::vector<std::size_t> firstElements;
  std::unordered_map<const NyxDicEmofElement*, std::size_t> homes;
  for (std::size_t home = 0; home < packages.size(); ++home) {
    firstElements.push_back(elements.size());
    elements.push_back(packages[home].get());
    for (std::size_t next = firstElements.back(); next < elements.size(); ++next) {
      for (const NyxDicEmofElement* child : elements[next]->containedElements()) elements.push_back(child);
      homes.emplace(elements[next], home);
    }
  }
  firstElements.push_back(elements.size());
  for (std::size_t home = 0; home < packages.size(); ++home) {
    weights.push_back(firstElements[home + 1] - firstElements[home]);
  }

  std::unordered_map<const NyxDicEmofElement*, std::uint32_t> heldWithin;
  for (const auto& package : packages) heldWithin[package.get()] = 1;
  for (const NyxDicEmofElement* element : elements) {
    for (const NyxDicEmofElement* value : element->heldElements()) {
      if (homes.contains(value)) ++heldWithin[value];
    }
  }
  std::vector<bool> isHeld(packages.size(), false);
  std::vector<std::size_t> holders;
  for (const NyxDicEmofElement* element : elements) {
    const std::size_t home = homes.at(element);
    if (!isHeld[home] && element->referenceCount() > heldWithin[element]) {
      isHeld[home] = true;
      holders.push_back(home);
    }
  }
  // A package that is held keeps whole what it refers to.
  while (!holders.empty()) {
    const std::size_t holder = holders.back();
    holders.pop_back();
    for (std::size_t at = firstElements[holder]; at < firstElements[holder + 1]; ++at) {
      for (const NyxDicEmofElement* value : elements[at]->heldElements()) {
        const auto home = homes.find(value);
        if (home == homes.end() || isHeld[home->second]) continue;
        isHeld[home->second] = true;
        holders.push_back(home->second);
      }
    }
  }
  return isHeld;
}

}  // namespace

NyxEmofDictionary* NyxEmofDictionary::_instance = nullptr;
NyxDictionary* NyxEmofDictionary::_parentDictionary = nullptr;

NyxEmofDictionary::NyxEmofDictionary() : _handler(QAVMakeRef<NyxDicEmofSAXHandler>()) { createParser(); }

NyxEmofDictionary::~NyxEmofDictionary() {
  if (_instance == this) {
    _instance = nullptr;
    _parentDictionary = nullptr;
  }
  // Elements that refer to each other would keep each other alive.
  NyxEmofDictionary::FlushAll();
}

void NyxEmofDictionary::becomeInstance(std::unique_ptr<NyxDicEmofFactory> factory) {
  _factory = std::move(factory);
  _instance = this;
}

std::unique_ptr<NyxDicEmofFactory> NyxEmofDictionary::newFactory() const {
  return std::make_unique<NyxDicEmofFactory>();
}

HRESULT NyxEmofDictionary::FlushAll() {
  _elementsToSolve.clear();
  _packagesByFileName.clear();
  for (const auto& package : _ownedPackages) package->FlushAll();
  _ownedPackages.clear();
  for (const auto& package : _heldPackages) package->FlushAll();
  _heldPackages.clear();
  _heldAfterLook = 0;
  _releasedSinceLook = 0;
  _replacedFileNames.clear();
  _brokenFiles.clear();
  return S_OK;
}

// ---- Reading --------------------------------------------------------------------------------------------------------

HRESULT NyxEmofDictionary::createParser() {
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, _saxFactory))) {
    return NYX_ERROR("CreateQAVIXMLSAX2Factory failed");
  }
  QAVISAXXMLReader_var reader;
  if (FAILED(_saxFactory->CreateXMLReader(reader))) return NYX_ERROR("CreateXMLReader failed");
  if (FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, false)) ||
      FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::NamespacesFeature, true)) ||
      FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::NamespacePrefixFeature, true))) {
    return NYX_ERROR("SetFeature failed");
  }
  if (FAILED(reader->SetContentHandler(_handler.get()))) return NYX_ERROR("SetContentHandler failed");
  if (FAILED(reader->SetErrorHandler(_handler.get()))) return NYX_ERROR("SetErrorHandler failed");
  _reader = reader;
  return S_OK;
}

HRESULT NyxEmofDictionary::parseXMIDocument(const QAVUnicodeString& path) {
  if (!_reader) return E_FAIL;
  // The reader does not announce a file that fails before its first byte.
  _handler->StartDocument();
  QAVISAXInputSource_var source;
  if (FAILED(_saxFactory->CreateInputSourceFromFile(path, path, source))) {
    return NYX_ERROR("CreateInputSourceFromFile failed for " << path);
  }
  const QAVUnicodeString fileName = mq::string_algo::pathLeaf(path);
  if (SUCCEEDED(_reader->Parse(source))) {
    _brokenFiles.erase(fileName);
    _handler->settlePackages();
    return S_OK;
  }

  // What precedes the fault would pass for the whole file: a procedure without its implementation, say.
  _handler->withdrawPackages();
  const QAVUnicodeString& failure = _handler->failure();
  _brokenFiles.erase(fileName);
  _brokenFiles.insert({fileName, failure});
  return NYX_ERROR("Parse failed for " << path << (failure.empty() ? "" : ": ") << failure);
}

// ---- Packages -------------------------------------------------------------------------------------------------------

void NyxEmofDictionary::addPackage(NyxDicEmofPackage& package) {
  _ownedPackages.push_back(QAVRef<NyxDicEmofPackage>::retain(&package));
  const NyxDicIdentificator fileName(package.getFileName());
  if (_packagesByFileName.insert({fileName, &package})) return;
  _packagesByFileName.find(fileName)->value = &package;
  _replacedFileNames.insert(fileName);
}

void NyxEmofDictionary::settlePackage(NyxDicEmofPackage& package) {
  const QAVUnicodeString fileName = package.getFileName();
  if (!_replacedFileNames.contains(fileName.view())) return;
  const auto settled = std::find_if(_ownedPackages.begin(), _ownedPackages.end(),
                                    [&](const auto& candidate) { return candidate.get() == &package; });
  if (settled == _ownedPackages.end()) return;

  // A withdrawal hands the file name to the latest package that is still owned, which is this one or one after it.
  const auto sameFile = [&](const auto& candidate) { return candidate->getFileName() == fileName; };
  std::vector<QAVRef<NyxDicEmofPackage>> replaced;
  const auto kept = std::stable_partition(_ownedPackages.begin(), settled, std::not_fn(sameFile));
  std::move(kept, settled, std::back_inserter(replaced));
  _ownedPackages.erase(kept, settled);
  if (std::count_if(_ownedPackages.begin(), _ownedPackages.end(), sameFile) < 2) {
    _replacedFileNames.erase(fileName.view());
  }
  for (QAVRef<NyxDicEmofPackage>& former : replaced) releasePackage(std::move(former));
}

void NyxEmofDictionary::withdrawPackage(QAVRef<NyxDicEmofPackage> package) {
  const auto owned = std::find(_ownedPackages.begin(), _ownedPackages.end(), package);
  // One that a later package of its name has settled away is let go of already.
  if (owned == _ownedPackages.end()) return;
  _ownedPackages.erase(owned);

  const NyxDicIdentificator fileName(package->getFileName());
  const auto former = std::find_if(_ownedPackages.rbegin(), _ownedPackages.rend(),
                                   [&](const auto& candidate) { return candidate->getFileName() == fileName.view(); });
  if (former == _ownedPackages.rend()) {
    _packagesByFileName.erase(fileName);
  } else {
    _packagesByFileName.replace(fileName, {fileName, former->get()});
  }
  releasePackage(std::move(package));
}

void NyxEmofDictionary::releasePackage(QAVRef<NyxDicEmofPackage> package) {
  forgetReferencesIn(*package);
  _heldPackages.push_back(std::move(package));
  // Mostly nothing else holds it, and it goes at once.
  _releasedSinceLook += flushUnheldPackagesFrom(_heldPackages.size() - 1).looked;
  // Packages that hold one another go together, once nothing else holds any of them. A look at all the held packages
  // costs what they weigh, so it waits until as many elements have been let go of as were held after the last look:
  // however much a host keeps, an element let go of costs the same on average.
  if (_releasedSinceLook < _heldAfterLook) return;
  _heldAfterLook = flushUnheldPackagesFrom(0).kept;
  _releasedSinceLook = 0;
}

NyxEmofDictionary::Weights NyxEmofDictionary::flushUnheldPackagesFrom(std::size_t first) {
  const auto from = _heldPackages.begin() + static_cast<std::ptrdiff_t>(first);
  std::vector<QAVRef<NyxDicEmofPackage>> group(std::make_move_iterator(from),
                                               std::make_move_iterator(_heldPackages.end()));
  _heldPackages.erase(from, _heldPackages.end());
  std::vector<std::size_t> weights;
  const std::vector<bool> isHeld = stillHeld(group, weights);
  Weights total;
  for (std::size_t at = 0; at < group.size(); ++at) {
    total.looked += weights[at];
    if (isHeld[at]) {
      total.kept += weights[at];
      _heldPackages.push_back(std::move(group[at]));
    } else {
      group[at]->FlushAll();
    }
  }
  return total;
}

NyxDicEmofPackage* NyxEmofDictionary::findPackage(std::string_view fileName) const {
  const auto* entry = _packagesByFileName.find(fileName);
  return entry ? entry->value : nullptr;
}

HRESULT NyxEmofDictionary::getPackage(const QAVUnicodeString& name, NyxDicEmofPackage*& package) {
  std::string_view bareName = name;
  const bool isMethodFile = !removeEnding(bareName, kProcedureFileEnding) && removeEnding(bareName, kMethodFileEnding);
  // A file name, or else the name of a package of either kind.
  const auto find = [&] {
    NyxDicEmofPackage* found = findPackage(name);
    for (const char* ending : {kProcedureFileEnding, kMethodFileEnding}) {
      if (!found) found = findPackage(name + ending);
    }
    return found;
  };

  package = find();
  if (!package && SUCCEEDED(loadMissingPackage(name, isMethodFile))) package = find();
  if (package) return S_OK;

  if (const auto* broken = _brokenFiles.find(name.view())) {
    NYX_ERROR("'" << name << "' could not be read: " << broken->value);
  }
  NYX_ERROR("Package '" << name << "' not found ");
  if (!logMissingFile(name)) QAVSysLogAbend("Package " + name + " was not found");
  return E_FAIL;
}

HRESULT NyxEmofDictionary::loadMissingPackage(const QAVUnicodeString&, bool) { return S_FALSE; }

bool NyxEmofDictionary::logMissingFile(const QAVUnicodeString& name) {
  if (!_parentDictionary || !_parentDictionary->isBuildTime()) return false;
  _parentDictionary->logCheckError("FileNotFound", "Parsing Error", name);
  QAVStackTrace().Print();
  return true;
}

std::vector<NyxDicEmofPackage*> NyxEmofDictionary::packages() const {
  std::vector<NyxDicEmofPackage*> packages;
  for (const auto& [fileName, package] : _packagesByFileName) packages.push_back(package);
  return packages;
}

QAVListValQAVUnicodeString NyxEmofDictionary::getLoadedPackageNames() const {
  QAVListValQAVUnicodeString names;
  for (const auto& [fileName, package] : _packagesByFileName) {
    if (package->kind() == WEMDicPROCEDUREPACKAGE || package->kind() == WEMDicMETHODPACKAGE) {
      names.Append(fileName.asQUS());
    } else {
      NYX_TRACE(0, "--- WARNING --- Unexpected _Type=" << package->kind() << " for NyxDicEmofPackage '"
                                                       << package->getName() << "'");
    }
  }
  return names;
}

// ---- Cross references -----------------------------------------------------------------------------------------------

HRESULT NyxEmofDictionary::addElementWithHrefToSolve(NyxDicEmofElement* element) {
  if (element) _elementsToSolve.insert({element, Origin::SoundFile});
  return S_OK;
}

void NyxEmofDictionary::forgetReferencesIn(NyxDicEmofElement& element) {
  _elementsToSolve.erase(NyxDicLink(&element));
  // The classes of the elements, not the file, bound the depth.
  for (NyxDicEmofElement* child : element.containedElements()) forgetReferencesIn(*child);
}

void NyxEmofDictionary::excuseWaitingReferences() {
  for (const auto& [element, origin] : _elementsToSolve) _elementsToSolve.find(element)->value = Origin::BrokenFile;
}

HRESULT NyxEmofDictionary::solvePendingReferences() {
  HRESULT rc = S_OK;
  // The walk also reaches the elements of the files that are loaded on the way.
  for (const auto& [element, origin] : _elementsToSolve) {
    const bool mustBind = element && origin == Origin::SoundFile;
    if (element && FAILED(element->solvePendingHypertextReferences())) {
      NYX_ERROR("NyxDicEmofElement::solvePendingHypertextReferences FAILED for element '" << element.get() << "'");
      if (mustBind) rc = E_FAIL;
      // The load that brought the element fails for it, and no later one: a reference that leads nowhere would
      // otherwise fail every load of the process. It is still tried, for a file that may bring its target.
      // A file read on the way may have replaced the element's package, which then took the element off the list.
      if (mustBind && element->hasPendingHypertextReferences()) {
        if (auto* entry = _elementsToSolve.find(element)) entry->value = Origin::BrokenFile;
        continue;
      }
    }
    if (!mustBind || !element->hasPendingHypertextReferences()) _elementsToSolve.erase(element);
  }
  if (FAILED(rc)) {
    NYX_TRACE(0, "Available Procedure Packages are:");
    for (const auto& [fileName, package] : _packagesByFileName) NYX_TRACE(0, package->getName());
  }
  return rc;
}
