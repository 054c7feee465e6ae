#include "QAVPLMDictionary/NYXDicXMLParser/StreamReader.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

HRESULT createStreamReader(QAVSAXDefaultHandler& handler, QAVISAXXMLReader_var& reader) {
  QAVIXMLSAX2Factory_var factory;
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory))) {
    return NYX_ERROR("CreateQAVIXMLSAX2Factory failed, or XMLSAXFactory is NULL");
  }
  QAVISAXXMLReader_var created;
  if (FAILED(factory->CreateXMLReader(created))) {
    return NYX_ERROR("QAVIXMLSAX2Factory::CreateXMLReader failed, or XMLReader is NULL");
  }
  if (FAILED(created->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, false))) {
    return NYX_ERROR(" QAVISAXXMLReader->SetFeature(ValidationFeature, FALSE ) failed");
  }
  if (FAILED(created->SetFeature(QAVSAXXMLReaderOptions::NamespacesFeature, true))) {
    return NYX_ERROR("QAVISAXXMLReader->SetFeature(NamespacesFeature, TRUE ) failed");
  }
  if (FAILED(created->SetFeature(QAVSAXXMLReaderOptions::NamespacePrefixFeature, true))) {
    return NYX_ERROR("QAVISAXXMLReader->SetFeature(NamespacePrefixFeature, TRUE ) failed");
  }
  created->SetContentHandler(&handler);
  reader = created;
  return created->SetErrorHandler(&handler);
}
