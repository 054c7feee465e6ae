/*
 * Keeps the columns of a declared table in two lists, one for the table itself and one for its sub
 * tables, and handles its AddOnly attribute. The fromSubTable flag picks the list in createColumn
 * and in the getters alike. Other attributes are left to the base element, but getAttribute turns
 * an empty value into an error, which setAttribute relies on when it reads back what it has just
 * set.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicFlatTable.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicColumn.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/TableDeclaration.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicColumn.h"

HRESULT NyxDicFlatTable::createColumn(const QAVUnicodeString& name, const QAVUnicodeString& uuid,
                                      unsigned char fromSubTable, NyxDicColumn** created) {
  NyxHashList& columns = fromSubTable ? _subTableColumns : _columns;
  // Only the chosen list is searched, so a sub table column may share its name with one of the
  // table's own. The test comes before the creation, so a refused name makes no object.
  if (columns.Search(name)) {
    return NYX_ERROR("Column '" << name << " has already been defined in '" << GetXNLSTag() << "'");
  }
  auto* column = NyxDicObjCreate<NyxDicColumn>(identityFromTexts(name, uuid), *this);
  if (!column) return NYX_ERROR("Could not create element '" << name << "' in '" << GetXNLSTag() << "'");
  if (created) *created = column;
  return columns.Append(column);
}

QAVListPtrNyxDicColumn NyxDicFlatTable::getColumns(unsigned char fromSubTable) const {
  QAVListPtrNyxDicColumn columns;
  getColumns(columns, fromSubTable);
  return columns;
}

HRESULT NyxDicFlatTable::getColumns(QAVListPtrNyxDicColumn& columns, unsigned char fromSubTable) const {
  // The caller's list is not emptied first: asking for both kinds with the same list gives the
  // table's own columns followed by those of the sub tables, if called in that order.
  for (NyxDicColumn* column : columnList(fromSubTable).as<NyxDicColumn>()) columns.Append(column);
  return S_OK;
}

HRESULT NyxDicFlatTable::GetColumns(QAVListValWEMIDicColumn_var& columns, unsigned char fromSubTable) const {
  return ToExternalWorld(columns, columnList(fromSubTable));
}

HRESULT NyxDicFlatTable::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == "AddOnly") {
    _isAddOnly = AttributeWords::isYes(value);
    // AddOnly returns before the reading back below, since it lives in a field and not among the
    // base's attributes.
    return S_OK;
  }
  const HRESULT rc = NyxDicElement::setAttribute(tag, value);
  // Reading it back tells the author, by an error line, of an attribute that is kept as a mere property.
  QAVUnicodeString readBack;
  getAttribute(QAVUnicodeString(tag), readBack);
  return rc;
}

HRESULT NyxDicFlatTable::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "AddOnly") {
    value.assign(AttributeWords::yesOrNo(_isAddOnly));
    return S_OK;
  }
  const HRESULT rc = NyxDicElement::getAttribute(tag, value);
  // The emptiness of the value decides, whatever the base answered: a tag that the base accepts
  // with an empty text still gives an error line and E_FAIL.
  return value.empty() ? reportEmptyValue(*this, tag) : rc;
}

HRESULT NyxDicFlatTable::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  // AddOnly is listed even at its default of false, but only after the base has succeeded.
  if (SUCCEEDED(rc)) attributes.add("AddOnly", AttributeWords::yesOrNo(_isAddOnly));
  return rc;
}

void NyxDicFlatTable::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  // The addresses of the members themselves are handed over, so the lists must live as long as the
  // table. A further child list would have to be added here and in FlushAll.
  lists.insert(lists.end(), {&_columns, &_subTableColumns});
}

HRESULT NyxDicFlatTable::FlushAll() {
  RemoveFromDictionary(_columns);
  RemoveFromDictionary(_subTableColumns);
  return NyxDicElement::FlushAll();
}
