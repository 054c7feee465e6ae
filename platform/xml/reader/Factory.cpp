/*
 * Gives callers that know the parser by its class id a factory, from which they get a reader and
 * the sources it reads: files through openFileSource, text through makeStringSource.
 */
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "platform/xml/reader/InputSources.h"
#include "platform/xml/reader/Reader.h"

namespace qav::xml {
namespace {

class Factory final : public QAVIXMLSAX2Factory {
 public:
  HRESULT CreateXMLReader(QAVISAXXMLReader_var& reader) override {
    reader = QAVISAXXMLReader_var::adopt(new Reader);
    return S_OK;
  }

  HRESULT CreateInputSourceFromFile(const QAVUnicodeString& path, const QAVUnicodeString&,
                                    QAVISAXInputSource_var& source) override {
    // The unnamed second argument is ignored. An empty source is the sign of failure, and
    // openFileSource has then recorded the cause.
    source = openFileSource(path);
    return source ? S_OK : E_FAIL;
  }

  HRESULT CreateInputSourceFromString(QAVUnicodeString text, const QAVUnicodeString& systemId,
                                      QAVISAXInputSource_var& source) override {
    source = makeStringSource(std::move(text), systemId);
    return S_OK;
  }
};

}  // namespace
}  // namespace qav::xml

HRESULT CreateQAVIXMLSAX2Factory(const CLSID& parserClass, QAVIXMLSAX2Factory_var& factory) {
  // Another class id leaves the caller's factory empty and returns E_INVALIDARG.
  factory = QAVIXMLSAX2Factory_var::adopt(parserClass == CLSID_XMLParser_SAX ? new qav::xml::Factory : nullptr);
  return factory ? S_OK : E_INVALIDARG;
}
