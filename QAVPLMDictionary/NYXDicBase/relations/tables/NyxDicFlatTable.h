#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicColumn;
using QAVListPtrNyxDicColumn = QAVListPtr<NyxDicColumn>;

/// A database table that a package declares column by column. It answers `WEMIDicFlatTable`.
///
/// Tables are read in build-time mode only, to be checked: they have no cache text, and are written without their
/// columns. A table keeps its own columns apart from those of its sub tables, and a name may be used once in each list.
class NyxDicFlatTable : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicFlatTable, NyxDicElement);

 public:
  NyxDicFlatTable() : NyxDicElement(WEMDicFLATTABLE) {}

  /// `uuid` is in hexadecimal. `created` is untouched after a failure.
  HRESULT createColumn(const QAVUnicodeString& name, const QAVUnicodeString& uuid, unsigned char fromSubTable,
                       NyxDicColumn** created);

  /// In order of creation. The forms that take a list append to it.
  QAVListPtrNyxDicColumn getColumns(unsigned char fromSubTable) const;
  HRESULT getColumns(QAVListPtrNyxDicColumn& columns, unsigned char fromSubTable) const;
  HRESULT GetColumns(QAVListValWEMIDicColumn_var& columns, unsigned char fromSubTable) const;

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// An empty value is an error.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  const NyxHashList& columnList(bool fromSubTable) const { return fromSubTable ? _subTableColumns : _columns; }

  bool _isAddOnly = false;  ///< Rows are never changed or deleted.
  NyxHashList _columns;
  NyxHashList _subTableColumns;
};
