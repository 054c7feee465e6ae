// An extension as package files, caches and the index have it.

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

// Translates an extension between its attribute text and its fields, writes it as XML, cache text
// and index data, and checks and removes it. Reading only keeps the text of "ScopeNames" and
// registers it with the dictionary, since the named types may not be loaded yet. Writing goes the
// other way, from the scopes that are bound. A ghost, whose content has gone to other types as
// volatile attributes, is left out of the cache and the index.
QAVUnicodeString NyxDicExtension::GetTag() const { return _isCustomerExtension ? "CustomerExtension" : "Extension"; }

// XML attributes

HRESULT NyxDicExtension::setAttribute(std::string_view tag, std::string_view value) {
  return reportTag(readTag(tag, value), tag, value);
}

HRESULT NyxDicExtension::readTag(std::string_view tag, std::string_view value) {
  if (tag == "ScopeNames") {
    // The text is kept even when there is no dictionary to register it with and the result is
    // `E_FAIL`.
    _ScopeNames.assign(value);
    return dictionary() ? dictionary()->addPendingScopeNames(this, value) : E_FAIL;
  }
  if (tag == "Usage") {
    // The comparison is exact: "deployment" in lower case fails and leaves the usage as typing.
    _isDeploymentUsage = value == "Deployment";
    return _isDeploymentUsage || value == "Typing" ? S_OK : E_FAIL;
  }
  return NyxDicGenericClass::setAttribute(tag, value);
}

HRESULT NyxDicExtension::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) {
  if (tag == "ScopeNames") {
    value = _ScopeNames;
  } else if (tag == "Usage") {
    value = _isDeploymentUsage ? "Deployment" : "Typing";
  } else {
    // Past the class-or-extension answer on purpose: this overload does not know "OBRExposition".
    return NyxDicGenericClass::getAttribute(tag, value);  // NOLINT(bugprone-parent-virtual-call)
  }
  return S_OK;
}

HRESULT NyxDicExtension::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicClassOrExtension::listXMLAttributes(attributes); FAILED(rc)) return rc;

  QAVUnicodeString scopeNames;
  // Each name is followed by a separator, the last one too: scopes A and B give "A;B;".
  for (const Scope* scope : _Scopes.elements()) scopeNames.Append(scope->name().view()).Append(';');
  // Processing a volatile extension binds no scopes, so the declared text is the only source for a
  // ghost.
  if (scopeNames.empty() && _isGhost) scopeNames = _ScopeNames;
  if (!scopeNames.empty()) attributes.add("ScopeNames", scopeNames);
  return S_OK;
}

// Written forms

HRESULT NyxDicExtension::writeXML(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeXMLOpenTag(writer);
  writer.alignChildren();
  if (SUCCEEDED(rc)) NyxDicClassOrExtension::writeXML(writer);
  // Called after a failed opening as well, with the result of that opening.
  return closeElement(writer, rc);
}

HRESULT NyxDicExtension::writeCache(NyxDicTagWriter& writer) const {
  if (_isGhost) {
    NYX_TRACE(2, "this='" << GetXNLSTag() << "' is a ghost Extension... skipping...");
    return S_OK;
  }
  const HRESULT rc = writeCacheOpenTag(writer);
  if (SUCCEEDED(rc)) NyxDicClassOrExtension::writeCache(writer);
  return closeElement(writer, rc);
}

QAVUnicodeString NyxDicExtension::getIndexData() const {
  return _isGhost ? QAVUnicodeString() : NyxDicClassOrExtension::getIndexData();
}

QAVUnicodeString NyxDicExtension::indexedScopes() const {
  QAVListPtrNyxDicObj scopes;
  getScopes(scopes, false, false);
  // With a declared super the names are not listed: "%" says that there are own scopes too, "?"
  // that there are none. "!" below stands for neither a super nor a scope.
  if (!declaredSuperName().IsNull()) return scopes.empty() ? "?" : "%";
  if (scopes.empty()) return "!";

  QAVListValQAVUnicodeString names;
  for (const NyxDicObj* scope : scopes) names.Append(scope->getName().asQUS());
  // Sorting makes the text independent of the order of binding: scopes B and A give "A|B".
  std::sort(names.begin(), names.end());
  return concatNameList(names, "|");
}

// Checking and removal

HRESULT NyxDicExtension::checkIntegrity() {
  const bool hasScopeNames = !_ScopeNames.empty();
  const bool hasSuperName = !declaredSuperName().IsNull();
  if (hasScopeNames && hasSuperName) {
    NYX_WARNING("Illegal usage of both ScopeNames and SuperName attributes in " << GetXNLSTag());
  } else if (!hasScopeNames && !hasSuperName) {
    NYX_WARNING("Either ScopeNames or SuperName attribute is missing in " << GetXNLSTag());
  }
  return CheckIntegrity();
}

void NyxDicExtension::collectForeignLists(Lists& lists) {
  NyxDicClassOrExtension::collectForeignLists(lists);
  // These lists belong to the scopes, yet hold this extension.
  for (Scope* scope : _Scopes.elements()) lists.push_back(&scope->extensions());
}

HRESULT NyxDicExtension::FlushAll() {
  takeBackVolatiles();
  // `_Scopes` is the way to the lists that hold this extension, so it is cleared only after they
  // have dropped it.
  for (Scope* scope : _Scopes.elements()) scope->extensions().erase(*this);
  _Scopes.clear();
  return NyxDicClassOrExtension::FlushAll();
}
