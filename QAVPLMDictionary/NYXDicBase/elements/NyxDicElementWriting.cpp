// The frame in which every element is written, to a package file and to a cache.

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr std::string_view unknownTag = "?";

HRESULT firstFailureOf(HRESULT first, HRESULT second) { return FAILED(first) ? first : second; }

void warnOfUnknownTag(const QAVUnicodeString& tag) {
  if (tag == unknownTag) NYX_WARNING(" Still need to implement method for '" << tag << "' element !");
}

HRESULT refuseUnknownTag(const QAVUnicodeString& tag) {
  return tag == unknownTag ? NYX_ERROR("Still need to implement method for '" << tag << "' element !") : S_OK;
}

HRESULT openWithAttributes(const NyxDicObj& element, const QAVUnicodeString& tag, NyxDicTagWriter& writer) {
  NyxDicXMLAttributes attributes;
  const HRESULT rc = element.listXMLAttributes(attributes);
  writer.open(tag);
  attributes.writeTo(writer);
  return rc;
}

}  // namespace

bool NyxDicElement::hasNestedDeclarations() const {
  QAVListPtrNyxDicEmofObject declarations;
  getNestedDeclarations(declarations);
  return !declarations.empty();
}

bool NyxDicElement::hasXMLContent() const {
  return comment() || obrComment() || !properties().empty() || hasNestedDeclarations();
}

HRESULT NyxDicElement::writeXMLOpenTag(NyxDicTagWriter& writer) const {
  const QAVUnicodeString tag = writtenTag();
  const unsigned indent = writer.indent();
  warnOfUnknownTag(tag);
  openWithAttributes(*this, tag, writer);

  HRESULT rc = comment() ? comment()->writeXML(writer) : S_OK;
  if (obrComment()) rc = firstFailureOf(rc, obrComment()->writeXML(writer));
  NyxDicLabelFile::addLine(*this, indent);
  return rc;
}

HRESULT NyxDicElement::writeXML(NyxDicTagWriter& writer) const {
  HRESULT rc = writeXMLOpenTag(writer);
  if (SUCCEEDED(rc)) {
    rc = writeNestedXML(writer);
  } else {
    NYX_ERROR("BuildXMLFileOpenTag failed for element '" << GetXNLSTag() << "'");
    NYX_CALL_STACK();
  }

  const HRESULT closed = writer.close();
  if (FAILED(closed)) {
    NYX_ERROR("BuildXMLFileCloseTag failed for element " << this);
    NYX_CALL_STACK();
  }
  return firstFailureOf(rc, closed);
}

HRESULT NyxDicElement::writeNestedXML(NyxDicTagWriter& writer) const {
  QAVListPtrNyxDicEmofObject declarations;
  if (const HRESULT rc = getNestedDeclarations(declarations); FAILED(rc)) {
    NYX_ERROR("getNestedDeclarations failed for element " << this);
    NYX_CALL_STACK();
    return rc;
  }

  for (int position = 1; position <= declarations.Size(); ++position) {
    const auto* child = nyx_element_cast<NyxDicObj>(declarations[position]);
    if (!child)
      return NYX_ERROR("nestedDeclarations[" << position << "] is NULL. Error when processing element " << this);
    if (!child->isDeclared()) continue;
    if (const HRESULT rc = child->writeXML(writer); FAILED(rc)) {
      NYX_ERROR("BuildXMLFile failed for nested element [" << position << "] of element " << this);
      return rc;
    }
  }
  return S_OK;
}

HRESULT NyxDicElement::writeCacheOpenTag(NyxDicTagWriter& writer) const {
  const QAVUnicodeString tag = writtenTag();
  return firstFailureOf(refuseUnknownTag(tag), openWithAttributes(*this, tag, writer));
}

HRESULT NyxDicElement::closeElement(NyxDicTagWriter& writer, HRESULT rc) { return firstFailureOf(rc, writer.close()); }

HRESULT NyxDicElement::BuildXMLFileOpenTag(unsigned file, unsigned indent) const {
  NyxDicTagWriter writer(file, indent);
  const HRESULT rc = writeXMLOpenTag(writer);
  if (hasXMLContent()) writer.beginChildren();
  return firstFailureOf(rc, writer.flush());
}

HRESULT NyxDicElement::BuildXMLFileCloseTag(unsigned file, unsigned indent) const {
  const QAVUnicodeString tag = writtenTag();
  warnOfUnknownTag(tag);
  NyxDicTagWriter writer(file, indent);
  writer.resume(tag, hasXMLContent());
  return writer.close();
}

HRESULT NyxDicElement::buildCacheBufferOpenTag(QAVUnicodeString& buffer) const {
  if (FAILED(refuseUnknownTag(writtenTag()))) return E_FAIL;
  NyxDicTagWriter writer(buffer);
  return writeCacheOpenTag(writer);
}

HRESULT NyxDicElement::buildCacheBufferCloseTag(QAVUnicodeString& buffer) const {
  const QAVUnicodeString tag = writtenTag();
  if (FAILED(refuseUnknownTag(tag))) return E_FAIL;
  NyxDicTagWriter writer(buffer);
  writer.resume(tag, true);
  return writer.close();
}
