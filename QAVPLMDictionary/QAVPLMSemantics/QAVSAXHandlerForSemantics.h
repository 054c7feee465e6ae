#pragma once

#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

/// Collects the entries of the catalogue of relationship semantics.
class QAVSAXHandlerForSemantics : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(QAVSAXHandlerForSemantics, QAVSAXDefaultHandler);

  /// A "Semantics" element that has attributes must have all five, with legal words; otherwise everything collected is
  /// dropped. Any other element is passed over.
  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                       const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT SetDocumentLocator(const QAVISAXLocator_var& locator) override;

  const QAVListValQAVPLMRelationshipSemantics& entries() const { return _entries; }
  const QAVISAXLocator_var& locator() const { return _locator; }

 private:
  QAVListValQAVPLMRelationshipSemantics _entries;
  QAVISAXLocator_var _locator;
};
