#pragma once

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicSubXML.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

namespace mqxml {

/// A reader with a source. It is described, parsed once and destroyed; a derived class says where the document comes
/// from.
class NyxDicXML : public NyxDicSubXML {
 public:
  using NyxDicSubXML::operator>>;
  NyxDicSubXML& operator>>(const Foreach& loop) override;
  NyxDicSubXML& operator>>(const Content& text) override;
  NyxDicSubXML& operator>>(const Start& element) override;
  NyxDicSubXML& operator>>(Manipulator manipulator) override;
  QAVUnicodeString fileLocation() const override { return _sourceName; }
  void setContext(const QAVListValQAVUnicodeString& path) override;

  /// Reads the document against the description. What was taken before a failure stays.
  virtual HRESULT parse(bool validate) = 0;

 protected:
  explicit NyxDicXML(QAVUnicodeString sourceName) : _sourceName(std::move(sourceName)) {}

  /// The handlers that the document must be sent to.
  HRESULT getHandler(QAVISAXContentHandler_var& handler) const;
  HRESULT getError(QAVISAXErrorHandler_var& handler) const;

  /// A platform reader with those handlers, and the factory that made it.
  HRESULT createReader(bool validate, QAVIXMLSAX2Factory_var& factory, QAVISAXXMLReader_var& reader) const;

 private:
  QAVUnicodeString _sourceName;
};

}  // namespace mqxml
