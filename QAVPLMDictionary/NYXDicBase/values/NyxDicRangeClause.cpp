/*
 * Holds one condition of a range while it is read, labelled and written. Character data adds to
 * the value, XML attributes go into the clause's own map, and sub clauses are appended as further
 * clauses. Both writers start with the same helper, which opens the element, then add the
 * properties and sub clauses and close it.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicRangeClause::GetTag(QAVUnicodeString& tag) const {
  tag = getTag();
  return tag.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicRangeClause::GetValue(QAVUnicodeString& value) const {
  value = _value;
  return S_OK;
}

HRESULT NyxDicRangeClause::setValue(const QAVUnicodeString& piece) {
  _value += piece;
  return S_OK;
}

HRESULT NyxDicRangeClause::createRangeSubClause(const NyxDicIdentity& identity, NyxDicRangeClause*& clause) {
  clause = appendClause(identity);
  return clause ? S_OK : NYX_ERROR("Could not create element " << identity << " in '" << GetXNLSTag() << "'");
}

HRESULT NyxDicRangeClause::setAttribute(std::string_view name, std::string_view value) {
  if (name.empty() || value.empty()) return E_FAIL;
  if (_xmlAttrNames.insert({QAVUnicodeString(name), QAVUnicodeString(value)})) return S_OK;
  return NYX_ERROR("_xmlAttrNames data member already contains an attribute named " << name);
}

HRESULT NyxDicRangeClause::getAttribute(const QAVUnicodeString& name, QAVUnicodeString& value) const {
  // Cleared first, so that no earlier text of the caller survives an empty name or a missing
  // attribute.
  value.clear();
  if (name.empty()) return E_FAIL;
  const auto* attribute = _xmlAttrNames.find(name);
  if (!attribute) {
    NYX_WARNING("Attribute " << name << " was not found on element '" << GetXNLSTag() << "'");
    return S_FALSE;
  }
  value = attribute->value;
  return S_OK;
}

HRESULT NyxDicRangeClause::getProgramAttribute(const char* attribute, QAVUnicodeString& value) const {
  if (name() != kProgram) return NYX_ERROR("Invalid call on element '" << GetXNLSTag() << "'");
  // S_FALSE passes through for a missing attribute and counts as success for SUCCEEDED, so a
  // caller must compare with S_OK to know that the attribute was there.
  return getAttribute(attribute, value);
}

HRESULT NyxDicRangeClause::GetNLSTag(QAVUnicodeString& tag) const {
  // Not `GetXNLSTag`, which would come back here.
  if (!getOwnedBy()) return NYX_ERROR("_OwnedBy is NULL for " << GetTag() << " " << getNLSTag());
  NyxDicClauseOwner::GetNLSTag(tag);
  // A value of 10 adds ".10" to the inherited tag; a clause without a value keeps that tag as it
  // is.
  if (!_value.empty()) tag.Append('.').Append(_value);
  return CheckNLSTag(tag);
}

HRESULT NyxDicRangeClause::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add(_value, "");
  return S_OK;
}

HRESULT NyxDicRangeClause::writeXML(NyxDicTagWriter& writer) const {
  NyxDicLabelFile::addLine(*this, writer.indent());
  openWithValue(writer);
  writeXMLOf(properties(), writer);
  writeXMLOf(clauses(), writer);
  return writer.close();
}

HRESULT NyxDicRangeClause::writeCache(NyxDicTagWriter& writer) const {
  openWithValue(writer);
  writeCacheOf(properties(), writer);
  writeCacheOf(clauses(), writer);
  return writer.close();
}

/// A clause that has children is written without its value.
void NyxDicRangeClause::openWithValue(NyxDicTagWriter& writer) const {
  // The element stays open on return: the caller writes the children and closes it.
  writer.open(name().view());
  for (const auto& attribute : _xmlAttrNames) writer.attribute(attribute.key, attribute.value);
  if (hasNestedDeclarations()) return;

  const NyxDicPackage* package = getPackage();
  // A clause without a package is written like one whose package is not marked as unsafe, since
  // there is no dictionary to ask for the escaping.
  if (!package || !package->isXMLUnsafe()) return writer.text(_value);

  // The escaping works on a copy, so the stored value stays as it was read.
  QAVUnicodeString escaped = _value;
  package->dictionary()->EscapeToXML(escaped);
  writer.text({});
  writer.raw(escaped);
}
