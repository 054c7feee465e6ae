#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicTypeLocator.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexRecord.h"
#include "platform/component/HRESULT.h"

class NyxDicIndexCatalogue;
class NyxDicPackage;
class NyxDictionary;

/// The index that an installation ships with its packages, on the dictionary path.
inline constexpr char kRunTimeViewIndexFile[] = "RTV_Metadata.index";

/// The metadata index: a record for every class, extension, relation class, enumeration and path type. It tells which
/// package to load for a name, and answers what a user interface asks about types, without loading anything.
///
/// Filling it costs one sort. The links between records and the tables by package are made by the first question that
/// needs them; from then on a question costs in proportion to its answer. Records last until the next fill or flush.
class NyxDicIndex final : public NyxDicTypeLocator {
 public:
  using Names = QAVListValQAVUnicodeString;

  explicit NyxDicIndex(const NyxDictionary& dictionary);
  ~NyxDicIndex() override;

  // Content

  bool isLoaded() const override { return !_indexRecords.empty(); }
  /// The file that the records were read from; empty when they were not.
  const QAVUnicodeString& getFilePath() const { return _filePath; }
  void flush();
  /// Describes the loaded packages, or those of them that a cache holds.
  void buildFromMemory(const std::function<bool(const NyxDicPackage&)>& isDescribed = {});
  /// Does nothing for the file that is loaded. `S_FALSE`, and an empty index, for a file that cannot be opened.
  HRESULT loadFromFile(const QAVUnicodeString& path);
  /// Fails for an empty index.
  HRESULT saveAsFile(const QAVUnicodeString& path) const;

  // Lookups. A miss is null or empty; lists are sorted and have no repeats.

  const NyxDicIndexRecord* getIndexRecord(std::string_view name) const;
  const NyxDicIndexRecord* getIndexRecord_CaseUnsensitive(std::string_view name) const;
  /// With `NYXDIC_Index_CaseUnsensitive`, a name that is missed is sought again without regard to case.
  QAVUnicodeString getPackageName(const QAVUnicodeString& typeName) const override;
  Names getPackageNames() const;
  /// The packages that have a newable type.
  Names getNewablePackageNames() const;
  /// The modelers that records name; a record without one ("?") names none.
  Names getModelerNames() const;
  /// The first modeler that a record of the package names, else "?" for none; empty when no record is of that package.
  QAVUnicodeString getModelerName(std::string_view packageName) const;
  Names getPackageNamesBelongingToModeler(std::string_view modelerName) const;

  // The classes, extensions and relation classes of a package, or of all for an empty name, in name order. Here and
  // below, names, labels and icons are parallel lists, which are emptied first.

  Names getNewableTypeNames(std::string_view packageName) const;
  HRESULT getNewableTypeNames(std::string_view packageName, Names& names, Names& labels, Names& icons) const;
  Names getSearchableTypeNames(std::string_view packageName) const;
  HRESULT getSearchableTypeNames(std::string_view packageName, Names& names, Names& labels, Names& icons) const;
  Names getNewableOrSearchableTypeNames(std::string_view packageName) const;

  // Questions about one type; `E_FAIL` when it has no record. The sub types of a type are those that derive from it and
  // the extensions whose scope names it, so one can be reached, and listed, twice.

  /// Appends the direct sub types. `S_FALSE` when the list stays empty.
  HRESULT getSubTypeNames(std::string_view typeName, Names& names);
  /// At any depth, as "Package.Name". One that cannot be created, or is a specialization, hides those below it.
  /// `S_FALSE` when there is none, or the type is no modeler type.
  HRESULT getNewableSubTypeNames(std::string_view typeName, Names& names, Names& labels, Names& icons);
  /// The same for insertion; with a filter, only the types that it, or a type derived from it, may own.
  HRESULT getInsertableSubTypeNames(std::string_view typeName, Names& names, Names& labels, Names& icons,
                                    std::string_view iFilterTypeName);
  /// The direct specializations and all that is below them, by their plain names.
  HRESULT getSpecializationSubTypeNames(std::string_view typeName, Names& names, Names& labels, Names& icons);
  /// Replaces the list by the extensions that apply to a class or relation class, or to one of its supers.
  HRESULT getUsableExtensionNamesForType(std::string_view typeName, Names& names);
  /// A failure leaves the flags alone.
  HRESULT getUIData(std::string_view typeName, unsigned char& isAvailableNew, unsigned char& isAvailableInsert,
                    unsigned char& isAvailableOBR, unsigned char& isAvailableOffLine, unsigned char& isSearchable,
                    unsigned char& isJyrAbstract) const;
  HRESULT getJyrAbstract(std::string_view typeName, unsigned char& isAbstract) const;

 private:
  void adopt(std::vector<NyxDicIndexRecord> records);
  const NyxDicIndexCatalogue& catalogue() const;
  const NyxDicIndexRecord* requireRecord(std::string_view typeName) const;
  void buildSubTypesStructure();

  const NyxDictionary& _dictionary;
  std::vector<NyxDicIndexRecord> _indexRecords;  ///< In name order.
  QAVUnicodeString _filePath;
  bool _hasSubTypesStructure = false;
  mutable std::unique_ptr<NyxDicIndexCatalogue> _catalogue;
};
