#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLEvent.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

/// Follows a document, and runs a reader's events for the elements at their paths.
class NyxDicXMLHandler : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicXMLHandler, QAVSAXDefaultHandler);

  /// Events run in the order in which they were added.
  void addEvent(mqxml::NyxDicXMLEvent event) { _events.push_back(std::move(event)); }
  void removeEvents() { _events.clear(); }

  /// The innermost open element when it lies at that path; else null.
  const mqxml::OpenElement* currentElementAt(const QAVListValQAVUnicodeString& path) const;

  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                       const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                     const QAVUnicodeString& qualifiedName) override;
  HRESULT Characters(const QAVUnicodeString& characters) override;

 private:
  /// Runs the events of the innermost open element, whose text so far is now complete.
  HRESULT settle();

  mqxml::NyxDicXMLEvents _events;
  /// These two go in step.
  QAVListValQAVUnicodeString _path;
  std::vector<mqxml::OpenElement> _open;
};
