// What the index answers about types.

#include <algorithm>
#include <set>

#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndexCatalogue.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

using IndexRecords = NyxDicIndexCatalogue::Records;

/// The three parallel lists of an answer.
class TypeLists {
 public:
  enum class Naming { Plain, WithPackage };

  TypeLists(NyxDicIndex::Names& names, NyxDicIndex::Names& labels, NyxDicIndex::Names& icons)
      : _names(names), _labels(labels), _icons(icons) {
    for (NyxDicIndex::Names* list : {&names, &labels, &icons}) list->RemoveAll();
  }

  /// `S_FALSE` when there is no record.
  HRESULT fill(const IndexRecords& records, Naming naming = Naming::Plain) {
    for (const NyxDicIndexRecord* record : records) {
      _names.Append(naming == Naming::Plain ? record->getObjectName()
                                            : record->getPackageName() + "." + record->name());
      _labels.Append(record->getNLSValue());
      _icons.Append(record->getIconName());
    }
    return records.empty() ? S_FALSE : S_OK;
  }

 private:
  NyxDicIndex::Names& _names;
  NyxDicIndex::Names& _labels;
  NyxDicIndex::Names& _icons;
};

NyxDicIndex::Names objectNamesOf(const IndexRecords& records) {
  NyxDicIndex::Names names;
  for (const NyxDicIndexRecord* record : records) names.Append(record->getObjectName());
  return names;
}

bool isSpecializationRecord(const NyxDicIndexRecord& record) {
  return record.field(NyxDicIndexRecord::ModelerType) == "S";
}

/// Only top, customization and abstract types are asked for their sub types; another gets an error line.
bool checkModelerType(const NyxDicIndexRecord& record) {
  const std::string_view letter = record.field(NyxDicIndexRecord::ModelerType);
  if (letter == "T" || letter == "C" || letter == "A") return true;
  NYX_ERROR("'" << record.name() << "' is not a 'modeler' Type, modelerType='" << letter << "'");
  return false;
}

/// The sub types that pass `isWanted(sub, its parent)`, breadth first. One that does not pass hides those below it.
template <class Test>
IndexRecords subTypesWhere(const NyxDicIndexRecord& type, Test isWanted) {
  IndexRecords found;
  const auto addSubsOf = [&](const NyxDicIndexRecord& parent) {
    for (const NyxDicIndexRecord* sub : parent.getSubs()) {
      if (isWanted(*sub, parent)) found.push_back(sub);
    }
  };
  addSubsOf(type);
  for (std::size_t next = 0; next < found.size(); ++next) addSubsOf(*found[next]);
  return found;
}

IndexRecords creatableSubTypes(const NyxDicIndexRecord& type, std::string_view way) {
  return subTypesWhere(type, [way](const NyxDicIndexRecord& sub, const NyxDicIndexRecord&) {
    return !isSpecializationRecord(sub) && sub.isNewable(way);
  });
}

}  // namespace

NyxDicIndex::Names NyxDicIndex::getNewableTypeNames(std::string_view packageName) const {
  return objectNamesOf(catalogue().offerOf(packageName).newable);
}

HRESULT NyxDicIndex::getNewableTypeNames(std::string_view packageName, Names& names, Names& labels,
                                         Names& icons) const {
  TypeLists(names, labels, icons).fill(catalogue().offerOf(packageName).newable);
  return S_OK;
}

NyxDicIndex::Names NyxDicIndex::getSearchableTypeNames(std::string_view packageName) const {
  return objectNamesOf(catalogue().offerOf(packageName).searchable);
}

HRESULT NyxDicIndex::getSearchableTypeNames(std::string_view packageName, Names& names, Names& labels,
                                            Names& icons) const {
  TypeLists(names, labels, icons).fill(catalogue().offerOf(packageName).searchable);
  return S_OK;
}

NyxDicIndex::Names NyxDicIndex::getNewableOrSearchableTypeNames(std::string_view packageName) const {
  return objectNamesOf(catalogue().offerOf(packageName).newableOrSearchable);
}

const NyxDicIndexRecord* NyxDicIndex::requireRecord(std::string_view typeName) const {
  const NyxDicIndexRecord* record = getIndexRecord(typeName);
  if (!record) NYX_ERROR("No '" << typeName << "' record was found in index");
  return record;
}

HRESULT NyxDicIndex::getSubTypeNames(std::string_view typeName, Names& names) {
  buildSubTypesStructure();
  const NyxDicIndexRecord* type = requireRecord(typeName);
  if (!type) return E_FAIL;
  for (const NyxDicIndexRecord* sub : type->getSubs()) names.Append(sub->getObjectName());
  return names.empty() ? S_FALSE : S_OK;
}

HRESULT NyxDicIndex::getNewableSubTypeNames(std::string_view typeName, Names& names, Names& labels, Names& icons) {
  TypeLists answer(names, labels, icons);
  buildSubTypesStructure();
  const NyxDicIndexRecord* type = requireRecord(typeName);
  if (!type) return E_FAIL;
  if (!checkModelerType(*type)) return S_FALSE;
  return answer.fill(creatableSubTypes(*type, "New"), TypeLists::Naming::WithPackage);
}

HRESULT NyxDicIndex::getInsertableSubTypeNames(std::string_view typeName, Names& names, Names& labels, Names& icons,
                                               std::string_view iFilterTypeName) {
  TypeLists answer(names, labels, icons);
  buildSubTypesStructure();
  const NyxDicIndexRecord* type = requireRecord(typeName);
  if (!type) return E_FAIL;
  if (!checkModelerType(*type)) return S_FALSE;

  IndexRecords candidates = creatableSubTypes(*type, "Insert");
  if (const NyxDicIndexRecord* filter = iFilterTypeName.empty() ? nullptr : requireRecord(iFilterTypeName)) {
    std::erase_if(candidates, [filter](const NyxDicIndexRecord* candidate) {
      const QAVListPtrNyxDicIndexRecord& owners = candidate->getInstantiators();
      return std::none_of(owners.begin(), owners.end(), [filter](auto* owner) { return owner->isSubRecordOf(filter); });
    });
  }
  return answer.fill(candidates, TypeLists::Naming::WithPackage);
}

HRESULT NyxDicIndex::getSpecializationSubTypeNames(std::string_view typeName, Names& names, Names& labels,
                                                   Names& icons) {
  TypeLists answer(names, labels, icons);
  buildSubTypesStructure();
  const NyxDicIndexRecord* type = requireRecord(typeName);
  if (!type) return E_FAIL;
  if (!checkModelerType(*type)) return S_FALSE;
  return answer.fill(subTypesWhere(*type, [type](const NyxDicIndexRecord& sub, const NyxDicIndexRecord& parent) {
    return &parent != type || isSpecializationRecord(sub);
  }));
}

HRESULT NyxDicIndex::getUsableExtensionNamesForType(std::string_view typeName, Names& names) {
  names.RemoveAll();
  buildSubTypesStructure();
  const NyxDicIndexRecord* type = getIndexRecord(typeName);
  if (!type) return NYX_ERROR("'" << typeName << "' was not found in metadata cache index");
  if (const WEMDicTYPE kind = type->getObjectType(); kind != WEMDicCLASS && kind != WEMDicRELATIONCLASS) {
    return NYX_ERROR("'" << typeName << "' is not a Class, nor a RelationClass name");
  }

  // An extension has the scopes of its supers: start from those that name the type or a super of it, and go down.
  QAVListPtrNyxDicIndexRecord toVisit;
  for (const auto* super = type; super; super = super->getSuper()) toVisit.Append(super->getSubExts());
  std::set<const NyxDicIndexRecord*> usable;  // By address, which is name order.
  for (int next = 1; next <= toVisit.Size(); ++next) {
    if (const NyxDicIndexRecord* record = toVisit[next]; usable.insert(record).second)
      toVisit.Append(record->getDerived());
  }
  for (const NyxDicIndexRecord* record : usable) {
    if (record->getObjectType() == WEMDicEXTENSION) names.Append(record->getObjectName());
  }
  return S_OK;
}

HRESULT NyxDicIndex::getUIData(std::string_view typeName, unsigned char& isAvailableNew,
                               unsigned char& isAvailableInsert, unsigned char& isAvailableOBR,
                               unsigned char& isAvailableOffLine, unsigned char& isSearchable,
                               unsigned char& isJyrAbstract) const {
  const NyxDicIndexRecord* type = requireRecord(typeName);
  if (!type) return E_FAIL;
  isAvailableNew = type->isNewable("New");
  isAvailableInsert = type->isNewable("Insert");
  isAvailableOBR = type->isNewable("OBR");
  isAvailableOffLine = type->isNewable("OffLine");
  isSearchable = type->isSearchable();
  isJyrAbstract = type->isJyrAbstract();
  return S_OK;
}

HRESULT NyxDicIndex::getJyrAbstract(std::string_view typeName, unsigned char& isAbstract) const {
  const NyxDicIndexRecord* type = requireRecord(typeName);
  isAbstract = type && type->isJyrAbstract();
  return type ? S_OK : E_FAIL;
}
