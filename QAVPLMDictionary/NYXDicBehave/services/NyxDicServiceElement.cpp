/*
 * Writes an element with its exported members inside; properties alone open the section for
 * children too, but are not written.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicServiceElement.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

bool NyxDicServiceElement::hasNestedDeclarations() const { return !properties().empty() || !exportedMembers().empty(); }

HRESULT NyxDicServiceElement::writeXML(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeXMLOpenTag(writer);
  if (SUCCEEDED(rc) && hasNestedDeclarations()) {
    writer.beginChildren();
    writeXMLOf(exportedMembers(), writer);
  }
  // Reached after a failed open tag as well, with `rc` passed along.
  return closeElement(writer, rc);
}
