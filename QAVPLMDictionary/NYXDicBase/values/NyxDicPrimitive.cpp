/*
 * Answers questions about the built-in value types from one constant table that ties each code to
 * its word and its default text. Lookups by code share one linear search, and the lookup by word
 * scans the same rows. The primitive objects themselves keep only their code and take their tag
 * from their name, so they do not consult the table.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"

#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

struct PrimitiveRow {
  WEMDicPRIMITIVEType code;
  std::string_view typeWord;  ///< Spelled by a literal, so it ends with a NUL.
  const char* defaultValue;   ///< Null for a type that has none.
};

// A code needs a row here to count as a type: without one, typeWord gives an empty word, codeOf
// cannot return it and getDefaultValue reports an error.
constexpr PrimitiveRow kPrimitives[] = {
    {WEMDicPRIMITIVE_BOOLEAN, "Boolean", "false"},
    {WEMDicPRIMITIVE_INTEGER, "Integer", "0"},
    {WEMDicPRIMITIVE_DOUBLE, "Double", "0.0"},
    {WEMDicPRIMITIVE_STRING, "String", ""},
    {WEMDicPRIMITIVE_BINARY, "Binary", ""},
    {WEMDicPRIMITIVE_DATE, "Date", nullptr},
    {WEMDicPRIMITIVE_LOGICAL, "Logical", nullptr},
    {WEMDicPRIMITIVE_URL, "URL", nullptr},
    {WEMDicPRIMITIVE_ANYOBJECT, "AnyObject", nullptr},
    {WEMDicPRIMITIVE_ENUMERATION, "Enumeration", "1"},
    {WEMDicPRIMITIVE_CLOB, "Clob", ""},
};

const PrimitiveRow* findPrimitiveRow(WEMDicPRIMITIVEType code) {
  for (const PrimitiveRow& row : kPrimitives) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

NyxDicPrimitive::NyxDicPrimitive(NyxDictionary&) : NyxDicElement(WEMDicPRIMITIVE) {}

NyxDicPrimitive::NyxDicPrimitive(NyxDictionary&, const QAVString* name, const QAVDbBinary* uuid,
                                 WEMDicPRIMITIVEType code)
    : NyxDicElement(WEMDicPRIMITIVE), _code(code) {
  NyxDicNamed::Init(NyxDicIdentity(name, uuid));
}

HRESULT NyxDicPrimitive::GetNLSTag(QAVUnicodeString& tag) const {
  tag.assign(name().view());
  return S_OK;
}

const char* NyxDicPrimitive::typeWord(WEMDicPRIMITIVEType code) {
  const PrimitiveRow* row = findPrimitiveRow(code);
  return row ? row->typeWord.data() : "";
}

WEMDicPRIMITIVEType NyxDicPrimitive::codeOf(std::string_view typeWord) {
  for (const PrimitiveRow& row : kPrimitives) {
    if (nyxIsSameText(row.typeWord, typeWord)) return row.code;
  }
  return WEMDicPRIMITIVE_UNDEF;
}

HRESULT NyxDicPrimitive::getDefaultValue(WEMDicPRIMITIVEType code, QAVUnicodeString& value) {
  const PrimitiveRow* row = findPrimitiveRow(code);
  if (!row) return NYX_ERROR("Invalid value for WEMDicPRIMITIVEType=" << code);
  // An empty default differs from a null one: "String" gives the empty text and S_OK, while "Date"
  // gives "unknown" and E_FAIL.
  value = row->defaultValue ? row->defaultValue : "unknown";
  return row->defaultValue ? S_OK : E_FAIL;
}
