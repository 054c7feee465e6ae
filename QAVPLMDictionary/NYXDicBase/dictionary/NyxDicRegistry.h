#pragma once

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicElementSlots.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicObjNameIndex.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

/// Every element of the dictionary, by uuid, by name and by database name. It holds the one lasting reference on each
/// element.
///
/// An element that declares no uuid has the one of its creation number (`QAVUuid::ofSeries`), which leads straight
/// to its slot: such an element costs the registry 8 bytes. Only the uuids that elements declare, or are given
/// later, are hashed.
class NyxDicRegistry {
 public:
  /// Registers the element by uuid, and by name when a package owns it. False, and nothing changes, when the uuid is in
  /// use.
  bool insert(NyxDicObj& element);
  /// Takes the element out of the tables and releases it; false when it is not registered.
  bool remove(NyxDicObj& element);
  /// Releases every element.
  void FlushAll();

  /// Gives a registered element a uuid that is free, through its `setUuid`, whose result it gives.
  HRESULT changeUuid(NyxDicObj& element, const QAVUuid& uuid);
  /// Files the element under the name that it has now, if it is filed by name at all.
  void refileByName(NyxDicObj& element);
  void addDatabaseName(const NyxDicIdentificator& name, NyxDicObj& element);

  NyxDicObj* find(const QAVUuid& uuid) const;
  bool contains(const NyxDicObj& element) const { return _elements.contains(element); }
  /// Every element, in order of creation. It may change while it is walked.
  const NyxDicElementSlots& elements() const { return _elements; }
  /// The elements that packages declare directly.
  const NyxDicObjNameIndex& byName() const { return _objectsByName; }
  /// The elements that have a "DatabaseName" property, under its value.
  const NyxDicObjNameIndex& byDatabaseName() const { return _objectsByDatabaseName; }
  /// Changes whenever a class or an extension is filed under a name. While it does not, a missing class stays missing.
  std::uint32_t classGeneration() const { return _classGeneration; }

 private:
  void fileByName(NyxDicObj& element);
  /// Files the element under `uuid`, its own, in the hashed table, unless it is the uuid of its creation number.
  void fileDeclaredUuid(NyxDicObj& element, const QAVUuid& uuid);
  void forgetDeclaredUuid(const NyxDicObj& element);

  struct UuidOf {
    QAVUuid operator()(const NyxDicObj* element) const { return element->getUuid(); }
  };

  NyxDicElementSlots _elements;
  NyxOrderedSet<NyxDicObj*, UuidOf> _declaredUuids;
  /// How many declared uuids look like uuids of creation numbers; while none does, such a uuid is found by its slot.
  std::uint32_t _declaredSeriesUuids = 0;
  NyxDicObjNameIndex _objectsByName;
  NyxDicObjNameIndex _objectsByDatabaseName;
  std::uint32_t _classGeneration = 0;
};
