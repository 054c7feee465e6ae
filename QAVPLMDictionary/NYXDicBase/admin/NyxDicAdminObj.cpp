#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicEnvironment.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicModeler.h"

HRESULT NyxDicAdminObj::GetName(QAVUnicodeString& name) const {
  name = _name;
  return name.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicAdminObj::GetOid(QAVUnicodeString& oid) const {
  oid = _oid;
  return oid.empty() ? E_FAIL : S_OK;
}

std::string_view NyxDicAdminObj::getTag() const {
  if (const auto index = static_cast<std::size_t>(_Type); index < kAdminTags.size()) return kAdminTags[index];
  NYX_WARNING(" Unkown object _Type=" << int{_Type});
  return "?";
}

QAVUnicodeString NyxDicAdminObj::WhatIsIt() const {
  return QAVUnicodeString(getTag()) + " " + _name + " [" + _oid + "]";
}

HRESULT NyxDicAdminObj::setProperty(std::string_view name, std::string_view value) {
  if (isIgnoredAdminAttribute(_Type, name)) return S_OK;
  NYX_ERROR("Encountered unexpected parameter " << name << "=" << value);
  return S_FALSE;
}

HRESULT NyxDicAdminObj::getAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                         bool all) const {
  Attributes attributes = ownAttributes(all);
  attributes.insert(attributes.begin(), {{"Oid", _oid.view()}, {"Name", _name.view()}});
  for (const auto& [name, value] : attributes) {
    names.Append(QAVUnicodeString(name));
    values.Append(QAVUnicodeString(value));
  }
  return S_OK;
}

HRESULT NyxDicAdminObj::solvePendingReference() {
  NYX_TRACE(0, "*** WARNING *** Are you sure you need to call this method for object " << WhatIsIt() << " ?");
  return S_FALSE;
}

HRESULT NyxDicAdminObj::bind_Interface(WEMDicADMINTYPE type, void** out) {
  if (!out) return E_FAIL;
  if (type <= WEMDicADMINTYPE_PROJECT) type = _Type;
  if (type == WEMDicADMINTYPE_ENVIRONMENT) return QueryInterface(IID_WEMIDicEnvironment, out);
  if (type == WEMDicADMINTYPE_DOMAIN) return QueryInterface(IID_WEMIDicModeler, out);
  return NYX_ERROR(" Unkown object type=" << int{type});
}

NyxDicAdminObj* NyxDicAdminObj::findByOid(WEMDicADMINTYPE type, const QAVUnicodeString& oid) const {
  return _dictionary ? _dictionary->getAdminObjectByOid(type, oid) : nullptr;
}

// ---- Writing --------------------------------------------------------------------------------------------------------

HRESULT NyxDicAdminObj::writeXML(NyxDicTagWriter& writer) const {
  writeOpenTag(writer);
  writeContent(writer);
  return writer.close();
}

void NyxDicAdminObj::writeOpenTag(NyxDicTagWriter& writer) const {
  QAVListValQAVUnicodeString names;
  QAVListValQAVUnicodeString values;
  getAllAttributes(names, values, /*all=*/false);
  writer.open(getTag());
  for (int position = 1; position <= names.Size(); ++position) writer.attribute(names[position], values[position]);
}

void NyxDicAdminObj::writeContent(NyxDicTagWriter& writer) const { writer.beginChildren(); }

HRESULT NyxDicAdminObj::dumpAsXML(unsigned file, unsigned level) const {
  NyxDicTagWriter writer(file, level);
  return writeXML(writer);
}

HRESULT NyxDicAdminObj::dumpAsXMLOpenTag(unsigned file, unsigned level) const {
  NyxDicTagWriter writer(file, level);
  writeOpenTag(writer);
  writer.beginChildren();
  return writer.flush();
}

HRESULT NyxDicAdminObj::dumpAsXMLOpenCloseTag(unsigned file, unsigned level) const {
  NyxDicTagWriter writer(file, level);
  writeOpenTag(writer);
  return writer.close();
}

HRESULT NyxDicAdminObj::dumpAsXMLCloseTag(unsigned file, unsigned level) const {
  NyxDicTagWriter writer(file, level);
  writer.resume(getTag(), /*hasChildren=*/true);
  return writer.close();
}
