#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/collections/QAVLists.h"

class NyxDicIndexRecord;
using QAVListPtrNyxDicIndexRecord = QAVListPtr<NyxDicIndexRecord>;

/// One line of the metadata index: what is known of a type without loading its package.
///
///     Sprocket;C;WidgetModel;T;Widget;Y;Insert;Y;WidgetModeler;I_Sprocket;N;P;?;-;Widget;
///
/// A record is its line and little else, because every start reads all of them and few are ever asked. A field that the
/// line lacks reads as empty, with an error line.
class NyxDicIndexRecord {
 public:
  /// The fields. Enumerations and path types end with `ModelerName`. A value that is absent is written "?".
  enum Slot {
    ObjectName = 1,
    KindLetter,
    PackageName,
    ModelerType,
    SuperName,
    Exposed,
    Newable,
    Searchable,
    ModelerName,
    IconName,
    JyrAbstract,
    JyrNature,
    GroupingType,
    ScopeNames,
    InstantiationOwnerTypes,
  };

  /// Takes the fields up to the first empty one, without the blanks around them.
  explicit NyxDicIndexRecord(std::string_view line);

  /// The line: every field followed by ";".
  QAVUnicodeString getIndexData() const { return QAVUnicodeString(_line); }
  /// Whether the record has that field; writes an error line when it does not.
  bool checkSlot(int slot) const;
  /// The view lasts as long as the record.
  std::string_view field(int slot) const;
  QAVUnicodeString getSlotValue(int slot) const { return QAVUnicodeString(field(slot)); }
  /// The first field, which orders the index. Never writes an error line.
  std::string_view name() const { return {_line.data(), _nameLength}; }

  QAVUnicodeString getObjectName() const { return getSlotValue(ObjectName); }
  QAVUnicodeString getPackageName() const { return getSlotValue(PackageName); }
  QAVUnicodeString getModelerType() const { return getSlotValue(ModelerType); }
  QAVUnicodeString getSuperName() const { return getSlotValue(SuperName); }
  QAVUnicodeString getModelerName() const { return getSlotValue(ModelerName); }
  QAVUnicodeString getIconName() const { return getSlotValue(IconName); }
  QAVUnicodeString getJyrNature() const { return getSlotValue(JyrNature); }
  QAVUnicodeString getGroupingType() const { return getSlotValue(GroupingType); }
  QAVUnicodeString getScopeNames() const { return getSlotValue(ScopeNames); }
  QAVUnicodeString getInstantiationOwnerTypes() const { return getSlotValue(InstantiationOwnerTypes); }
  /// `WEMDicUNDEF` for a path type, as for an unknown letter.
  WEMDicTYPE getObjectType() const;
  bool isJyrAbstract() const { return field(JyrAbstract) == "Y"; }
  bool isSearchable() const { return field(Searchable) == "Y"; }
  bool isNewable() const;
  bool isNewableOrSearchable() const { return isNewable() || isSearchable(); }
  /// Whether the type can be created in that way: "New", "Insert", "All", "OBR" or "OffLine". A type that is merely
  /// newable has none of them.
  bool isNewable(std::string_view way) const;
  /// The label, from the catalogue of the package.
  QAVUnicodeString getNLSValue() const;

  // Links to other records of the same index, which sets them at the first question about derivation.

  /// Each links both ways. A second super is refused.
  void setSuper(NyxDicIndexRecord* super);
  void setExt(NyxDicIndexRecord* extendedType);
  void setInstantiator(NyxDicIndexRecord* owner);
  void addSub(NyxDicIndexRecord* record) { editLinks().subs.push_back(record); }
  void addSubExt(NyxDicIndexRecord* record) { editLinks().subExts.push_back(record); }
  void addInstantiated(NyxDicIndexRecord* record) { editLinks().instantiated.push_back(record); }

  NyxDicIndexRecord* getSuper() const { return links().super; }
  /// The types that derive directly from this one.
  const QAVListPtrNyxDicIndexRecord& getDerived() const { return links().subs; }
  /// The extensions whose own scope names this type.
  const QAVListPtrNyxDicIndexRecord& getSubExts() const { return links().subExts; }
  /// Those two lists, one after the other.
  QAVListPtrNyxDicIndexRecord getSubs() const;
  /// The scope of an extension, followed on request by those of its supers.
  QAVListPtrNyxDicIndexRecord getExts(bool inherited) const;
  /// The types that may own an instance of this class, and the reverse.
  const QAVListPtrNyxDicIndexRecord& getInstantiators() const { return links().instantiators; }
  const QAVListPtrNyxDicIndexRecord& getInstantiated() const { return links().instantiated; }
  /// A record is a sub record of itself.
  bool isSubRecordOf(const NyxDicIndexRecord* record) const;

 private:
  struct Links {
    NyxDicIndexRecord* super = nullptr;
    QAVListPtrNyxDicIndexRecord subs;
    QAVListPtrNyxDicIndexRecord exts;
    QAVListPtrNyxDicIndexRecord subExts;
    QAVListPtrNyxDicIndexRecord instantiators;
    QAVListPtrNyxDicIndexRecord instantiated;
  };

  const Links& links() const;
  Links& editLinks();
  bool acceptsLinkTo(const NyxDicIndexRecord* record) const;

  std::string _line;
  unsigned _nameLength = 0;
  int _fieldCount = 0;
  std::unique_ptr<Links> _links;
};
