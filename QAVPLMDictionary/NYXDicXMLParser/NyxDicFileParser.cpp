/*
 * Sets up the platform's SAX reader in steps that build on one another: the factory makes the
 * reader, and the reader takes its features before it is asked for the schema loader. The first
 * failure ends the setup with the reporter's result, so the handler is attached only once all else
 * has succeeded.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicFileParser.h"

#include "platform/xml/QAVSAXDefaultHandler.h"

HRESULT NyxDicFileParser::open(QAVSAXDefaultHandler& handler, bool validate, FailureReporter fail) {
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory))) {
    return fail("CreateQAVIXMLSAX2Factory failed, or XMLSAXFactory is NULL");
  }
  if (FAILED(factory->CreateXMLReader(reader))) {
    return fail("QAVIXMLSAX2Factory::CreateXMLReader failed, or XMLReader is NULL");
  }
  if (FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, validate))) {
    return fail(validationRefusal);
  }
  if (FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::NamespacesFeature, true))) {
    return fail("QAVISAXXMLReader->SetFeature(NamespacesFeature, TRUE ) failed");
  }
  if (FAILED(reader->SetFeature(QAVSAXXMLReaderOptions::NamespacePrefixFeature, true))) {
    return fail("QAVISAXXMLReader->SetFeature(NamespacePrefixFeature, TRUE ) failed");
  }
  // The assignment can leave the loader null, hence the test.
  schemaLoader = reader;
  if (!schemaLoader) return fail("Could not get handle on QAVIXMLSchemaLoader_var");
  reader->SetContentHandler(&handler);
  reader->SetErrorHandler(&handler);
  return S_OK;
}
