/*
 * Reads the declared attributes of a table column from text and spells them back. setAttribute
 * passes the text to readTag, which fills a field or hands the tag to the base element, and then
 * asks the reporting getAttribute for the same tag, so that an attribute left without a value is
 * noticed at once. Both directions share the word tables below, and a new attribute needs a branch
 * in readTag as well as in spellTag.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/tables/NyxDicColumn.h"

#include <string>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/tables/TableDeclaration.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// Untyped has no word here, so no declaration can ask for it, and spellTag treats a column that
// still has this type as an error.
constexpr AttributeWords::Word<NyxDicColumn::ValueType> kColumnTypes[] = {
    {"Boolean", NyxDicColumn::Boolean},       {"Integer", NyxDicColumn::Integer}, {"Double", NyxDicColumn::Double},
    {"String", NyxDicColumn::String},         {"Date", NyxDicColumn::Date},       {"Clob", NyxDicColumn::Clob},
    {"Identifier", NyxDicColumn::Identifier},
};

constexpr AttributeWords::Word<NyxDicColumn::Indexing> kIndexings[] = {
    {"None", NyxDicColumn::None},
    {"Unique", NyxDicColumn::Unique},
    {"NotUnique", NyxDicColumn::NotUnique},
};

// The field is written only after the word has been found in the table. A refused value therefore
// ends in the error and leaves the field as it was.
template <class Words, class Code>
HRESULT readColumnWord(const Words& words, std::string_view tag, std::string_view value, Code& field) {
  const auto code = AttributeWords::codeOf(words, value);
  if (!code) return NYX_ERROR("Unexpected input argument: " << tag << "='" << value << "'");
  field = *code;
  return S_OK;
}

}  // namespace

HRESULT NyxDicColumn::setAttribute(std::string_view tag, std::string_view value) {
  const HRESULT rc = readTag(tag, value);
  QAVUnicodeString readBack;
  // The result of reading back is not returned. DefaultValue='' is stored and gives S_OK, yet its
  // empty value brings an error line.
  getAttribute(QAVUnicodeString(tag), readBack, /*report=*/true);
  return rc;
}

HRESULT NyxDicColumn::readTag(std::string_view tag, std::string_view value) {
  if (tag == "Type") return readColumnWord(kColumnTypes, tag, value, _type);
  if (tag == "Indexing") return readColumnWord(kIndexings, tag, value, _indexing);
  if (tag == "MaxLength") return readMaxLength(value);

  if (tag == "DefaultValue") {
    _defaultValue.assign(value);
  } else if (tag == "DefaultSelectColumn") {
    _defaultSelectColumn.assign(value);
  } else if (tag == "DefaultSelectable") {
    _defaultSelectable.assign(value);
  } else if (tag == "NullAllowed") {
    _isNullAllowed = AttributeWords::isYes(value);
  } else {
    return NyxDicElement::setAttribute(tag, value);
  }
  return S_OK;
}

// A positive number is stored and a negative one is accepted without being stored: "255" sets 255,
// while "-1" leaves _maxLength alone and still gives S_OK. Zero draws the warnings and may fail.
// As length starts at 0, a text from which the parser sets nothing is treated as zero too.
HRESULT NyxDicColumn::readMaxLength(std::string_view value) {
  int length = 0;
  qav::text::parseNumber(value, length);
  if (length > 0) _maxLength = length;
  if (length != 0) return S_OK;

  NYX_TRACE(0, "--- WARNING --- Really ? MaxLength='0' for '" << GetXNLSTag() << "' ?!?");
  NYX_TRACE(0, "--- WARNING --- Really ? Is MaxLength=\"" << value << "\" a valid declaration for '" << GetXNLSTag()
                                                          << "' ?!?");
  const NyxDictionary* const model = dictionary();
  const bool isChecked = model && model->isBuildTime() && model->isPackageToBeChecked(GetPackageName());
  // The condition covers both operands of the "or": a zero length fails when the package is
  // checked in build-time mode or when the environment asks for check errors, and otherwise only
  // warns. Without a dictionary, only the environment decides.
  return isChecked || NyxDicEnvVarMgr::getInstance().dumpCheckError() ? E_FAIL : S_OK;
}

HRESULT NyxDicColumn::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value, unsigned char report) const {
  const HRESULT rc = spellTag(tag, value);
  // An empty value overrides rc when a report is wanted, so even a successful spelling ends as
  // E_FAIL.
  return report && value.empty() ? reportEmptyValue(*this, tag) : rc;
}

HRESULT NyxDicColumn::spellTag(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == "Type") {
    value.assign(AttributeWords::wordOf(kColumnTypes, _type));
    if (value.empty()) return NYX_ERROR("Unexpected value: _type='" << static_cast<int>(_type) << "'");
  } else if (tag == "Indexing") {
    value.assign(AttributeWords::wordOf(kIndexings, _indexing));
  } else if (tag == "MaxLength") {
    // The initial -1 is spelled as an empty text, which is how a length that was never declared
    // shows up as missing.
    value.assign(_maxLength > 0 ? std::to_string(_maxLength) : "");
  } else if (tag == "DefaultValue") {
    value = _defaultValue;
  } else if (tag == "DefaultSelectColumn") {
    value = _defaultSelectColumn;
  } else if (tag == "DefaultSelectable") {
    value = _defaultSelectable;
  } else if (tag == "NullAllowed") {
    value.assign(AttributeWords::yesOrNo(_isNullAllowed));
  } else {
    return NyxDicElement::getAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicColumn::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  NYX_TRACE(0, "*** TO BE COMPLETED ***");
  return NyxDicElement::listXMLAttributes(attributes);
}
