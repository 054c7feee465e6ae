/*
 * Treats XML attributes through functions that share one signature, so that a rule can name any of
 * them. Some set the value on the node's element at once, some queue a reference in the
 * dictionary, and others skip or refuse the attribute. Where a function needs an element and the
 * node has none, it returns the node's _INVALID_INPUT error.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

// The tag is a literal chosen by the caller, not the attribute's name as it stands in the file.
HRESULT queueUuidReference(NyxDicXMLNode& node, std::string_view tag, std::string_view uuid) {
  if (!node.element()) return node.error(_INVALID_INPUT);
  return node.dictionary().addPendingReference(tag, *node.element(), QAVUnicodeString(uuid));
}

}  // namespace

HRESULT ProcessAttribute_Set(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  auto* element = node.element<NyxDicElement>();
  return element ? element->setAttribute(name, value) : node.error(_INVALID_INPUT);
}

HRESULT ProcessAttribute_Ignore(NyxDicXMLNode&, std::string_view, std::string_view) { return S_OK; }

HRESULT ProcessAttribute_Unknown(NyxDicXMLNode& node, std::string_view, std::string_view) {
  return node.error(" Unknown attribute {attribute}");
}

HRESULT ProcessAttribute_Property(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  auto* element = node.element<NyxDicElement>();
  if (!element) return node.error(_INVALID_INPUT);
  // setProperty takes pointers to QAVString, so the views are copied into locals that outlive the
  // call.
  const QAVString narrowName(name);
  const QAVString narrowValue(value);
  return element->setProperty(&narrowName, &narrowValue);
}

HRESULT ProcessAttribute_Obsolete(NyxDicXMLNode& node, std::string_view name, std::string_view) {
  const NyxDicObj* element = node.element();
  if (!element) return node.error(_INVALID_INPUT);
  // Outside a checked package a warning is enough. S_FALSE is a success code, so a caller that
  // tests with FAILED goes on in both cases.
  if (!node.isChecked()) {
    NYX_WARNING("Attribut: '" << name << "', Element: '" << element->GetXNLSTag() << "'");
    return S_FALSE;
  }
  NYX_TRACE(0, "*** WARNING *** '" << name << "' is a deprecated tag. It MUST now be removed !" << node.location());
  node.dictionary().logCheckError("DeprecatedTagAndLocation", element->GetXNLSTag(),
                                  QAVListValQAVUnicodeString{QAVUnicodeString(name), node.location()});
  return S_FALSE;
}

HRESULT ProcessAttribute_NotYetImplemented(NyxDicXMLNode& node, std::string_view name, std::string_view) {
  if (!node.element()) return node.error(_INVALID_INPUT);
  NYX_WARNING(" Attribut: " << name << ", Element: " << node.element()->GetNLSTag());
  // Unlike the S_FALSE of an obsolete attribute, this is a failure code.
  return E_FAIL;
}

HRESULT ProcessAttribute_ResetValueRef(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return queueUuidReference(node, "ResetValueRef", value);
}

HRESULT ProcessAttribute_TargetRef(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return queueUuidReference(node, "TargetRef", value);
}

HRESULT ProcessAttribute_XxxName(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  if (!node.element()) return node.error(_INVALID_INPUT);
  // With both switches off the name is dropped, and the attribute still counts as handled.
  if (!node.handler().isBuildTime() && !node.handler().isSolveRefByName()) return S_OK;
  return node.dictionary().addPendingXxxName(name, *node.element(), value);
}

HRESULT processAttribute_TargetName(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  if (!node.element()) return node.error(_INVALID_INPUT);
  // A sub clause stores the text under this fixed name, whatever the attribute was called; other
  // kinds queue it.
  if (node.kind() == WEMDicSUBCLAUSE) return ProcessAttribute_Set(node, "TargetNames", value);
  return node.dictionary().addPendingTargetName(node.element(), value);
}

HRESULT ParseString(std::string_view text, QAVListValQAVUnicodeString& list) {
  // Any text gives S_OK, so a caller that needs at least one name must look at the list.
  list = parseNameList(text);
  return S_OK;
}
