#pragma once

#include <map>
#include <set>
#include <span>
#include <unordered_map>

#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexRecord.h"

/// The records of an index by package and by modeler, so that no question has to walk all of them. It points into the
/// records, and must not outlive them.
class NyxDicIndexCatalogue {
 public:
  /// What a record holds for a type whose package belongs to no modeler.
  static constexpr std::string_view kNoModeler = "?";

  using Records = std::vector<const NyxDicIndexRecord*>;
  using Names = QAVListValQAVUnicodeString;

  /// The classes, extensions and relation classes that a user interface may offer, in name order.
  struct Offer {
    Records newable;
    Records searchable;
    Records newableOrSearchable;
  };

  explicit NyxDicIndexCatalogue(std::span<const NyxDicIndexRecord> records);

  /// An empty name stands for all packages.
  const Offer& offerOf(std::string_view packageName) const;
  /// What the package's records write: the first modeler that one of them names, else "?" (`kNoModeler`); empty when
  /// no record is of that package.
  std::string_view modelerOf(std::string_view packageName) const;

  const Names& packageNames() const { return _packageNames; }
  const Names& newablePackageNames() const { return _newablePackageNames; }
  /// Of the records that name a modeler.
  Names modelerNames() const;
  Names packageNamesOf(std::string_view modelerName) const;

  /// The first of the records whose name differs at most by case. The table behind it is made at the first call.
  const NyxDicIndexRecord* findIgnoringCase(std::string_view name) const;

 private:
  struct Package {
    std::string_view modeler;
    Offer offer = {};
  };

  std::span<const NyxDicIndexRecord> _records;
  Offer _wholeOffer;
  std::map<std::string_view, Package> _packages;
  std::map<std::string_view, std::set<std::string_view>> _packagesByModeler;
  Names _packageNames;
  Names _newablePackageNames;
  mutable std::unordered_map<std::string, const NyxDicIndexRecord*> _byLowerCaseName;
};
