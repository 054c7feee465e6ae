/*
 * Holds three texts of an attribute and offers them in two ways: through typed getters and
 * setters, and by tag through one table that serves reading, lookup and writing. A tag outside the
 * table goes to the base class, except that setting "ServerAccessor" creates a property. A new
 * text therefore needs a row in the table to be read and written.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"

#include "platform/system/QAVMsgCatalog.h"

namespace {

// Serves getters and setters alike: only the caller's side can be null, and the target then keeps
// its text.
HRESULT copyVolatileText(const QAVUnicodeString* from, QAVUnicodeString* to) {
  if (!from || !to) return E_FAIL;
  *to = *from;
  return S_OK;
}

}  // namespace

const NyxDicVolatile::Field NyxDicVolatile::kFields[] = {
    {"Accessor", &NyxDicVolatile::_accessor},
    {"TypeName", &NyxDicVolatile::_typeName},
    {"AccessMode", &NyxDicVolatile::_accessMode},
};

HRESULT NyxDicVolatile::GetAccessor(QAVUnicodeString* accessor) const { return copyVolatileText(&_accessor, accessor); }

HRESULT NyxDicVolatile::SetAccessor(const QAVUnicodeString* accessor) { return copyVolatileText(accessor, &_accessor); }

HRESULT NyxDicVolatile::GetAccessMode(QAVUnicodeString* mode) const { return copyVolatileText(&_accessMode, mode); }

HRESULT NyxDicVolatile::SetAccessMode(const QAVUnicodeString* mode) { return copyVolatileText(mode, &_accessMode); }

HRESULT NyxDicVolatile::GetTypeName(QAVUnicodeString* typeName) const { return copyVolatileText(&_typeName, typeName); }

HRESULT NyxDicVolatile::SetTypeName(const QAVUnicodeString* typeName) { return copyVolatileText(typeName, &_typeName); }

WEMDicCUSTOUSERACCESS NyxDicVolatile::GetCustoUserAccess() const {
  if (_accessMode == "ReadOnly") return WEMDicCUSTOUSERACCESS_READONLY;
  return _accessMode == "ReadWrite" ? WEMDicCUSTOUSERACCESS_READWRITE : WEMDicCUSTOUSERACCESS_NONE;
}

// Labels

QAVUnicodeString NyxDicVolatile::GetNLSValue() const {
  const QAVUnicodeString tag = GetNLSTag();
  // The first argument is the tag up to its first dot, "Cat" for "Cat.Key". Without a dot, `find`
  // gives npos and the whole tag is taken.
  return QAVMsgCatalog::BuildMessage(tag.view().substr(0, tag.view().find('.')), tag);
}

// Reading and writing

HRESULT NyxDicVolatile::setAttribute(std::string_view tag, std::string_view value) {
  for (const Field& field : kFields) {
    if (tag != field.tag) continue;
    (this->*field.text).assign(value);
    return S_OK;
  }
  if (tag != "ServerAccessor") return NyxDicElement::setAttribute(tag, value);
  return createProperty(QAVUnicodeString(tag), QAVUnicodeString(value), nullptr);
}

HRESULT NyxDicVolatile::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  for (const Field& field : kFields) {
    // A tag of the table succeeds even when its text is empty.
    if (tag == field.tag) return copyVolatileText(&(this->*field.text), &value);
  }
  return NyxDicElement::getAttribute(tag, value);
}

HRESULT NyxDicVolatile::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  for (const Field& field : kFields) {
    // An empty text is left out. The table's texts are added even when the base class fails, whose
    // result is returned.
    if (!(this->*field.text).empty()) attributes.add(field.tag, this->*field.text);
  }
  return rc;
}
