#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexCatalogue.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

NyxDicIndexCatalogue::NyxDicIndexCatalogue(std::span<const NyxDicIndexRecord> records) : _records(records) {
  for (const NyxDicIndexRecord& record : records) {
    const std::string_view packageName = record.field(NyxDicIndexRecord::PackageName);
    if (packageName.empty()) continue;
    // "?" is the index's mark of a type whose package belongs to no modeler: the package's modeler is the first that
    // one of its records names.
    const std::string_view modeler = record.field(NyxDicIndexRecord::ModelerName);
    Package& package = _packages.try_emplace(packageName, Package{modeler}).first->second;
    if (!modeler.empty() && modeler != kNoModeler) {
      if (package.modeler.empty() || package.modeler == kNoModeler) package.modeler = modeler;
      _packagesByModeler[modeler].insert(packageName);
    }

    const WEMDicTYPE kind = record.getObjectType();
    if (kind != WEMDicCLASS && kind != WEMDicEXTENSION && kind != WEMDicRELATIONCLASS) continue;
    const bool isNewable = record.isNewable();
    const bool isSearchable = record.isSearchable();
    for (Offer* offer : {&package.offer, &_wholeOffer}) {
      if (isNewable) offer->newable.push_back(&record);
      if (isSearchable) offer->searchable.push_back(&record);
      if (isNewable || isSearchable) offer->newableOrSearchable.push_back(&record);
    }
  }
  for (const auto& [name, package] : _packages) {
    _packageNames.Append(QAVUnicodeString(name));
    if (!package.offer.newable.empty()) _newablePackageNames.Append(QAVUnicodeString(name));
  }
}

const NyxDicIndexCatalogue::Offer& NyxDicIndexCatalogue::offerOf(std::string_view packageName) const {
  static const Offer nothing;
  if (packageName.empty()) return _wholeOffer;
  const auto found = _packages.find(packageName);
  return found == _packages.end() ? nothing : found->second.offer;
}

std::string_view NyxDicIndexCatalogue::modelerOf(std::string_view packageName) const {
  const auto found = _packages.find(packageName);
  return found == _packages.end() ? std::string_view() : found->second.modeler;
}

NyxDicIndexCatalogue::Names NyxDicIndexCatalogue::modelerNames() const {
  Names names;
  for (const auto& [modeler, packages] : _packagesByModeler) names.Append(QAVUnicodeString(modeler));
  return names;
}

NyxDicIndexCatalogue::Names NyxDicIndexCatalogue::packageNamesOf(std::string_view modelerName) const {
  Names names;
  if (const auto found = _packagesByModeler.find(modelerName); found != _packagesByModeler.end()) {
    for (const std::string_view package : found->second) names.Append(QAVUnicodeString(package));
  }
  return names;
}

const NyxDicIndexRecord* NyxDicIndexCatalogue::findIgnoringCase(std::string_view name) const {
  using mq::string_algo::lower;
  if (_byLowerCaseName.empty()) {
    for (const NyxDicIndexRecord& record : _records) _byLowerCaseName.try_emplace(lower(record.name()).str(), &record);
  }
  const auto found = _byLowerCaseName.find(lower(name).str());
  return found == _byLowerCaseName.end() ? nullptr : found->second;
}
