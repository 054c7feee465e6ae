#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/QAVPLMSemantics/QAVSAXHandlerForSemantics.h"
#include "platform/component/QAVRef.h"
#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVPath.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

QAVPLMRelationshipSemantics::QAVPLMRelationshipSemantics(QAVUnicodeString name, SRPropagOnDelete propagOnDelete,
                                                         SRVisibility visibility, SROrientation orientation,
                                                         SRSynchroSensitivity synchroSensitivity)
    : _name(std::move(name)),
      _propagOnDelete(propagOnDelete),
      _visibility(visibility),
      _orientation(orientation),
      _synchroSensitivity(synchroSensitivity) {}

HRESULT QAVPLMRelationshipSemantics::GetSemantics(QAVUnicodeString& name, SRPropagOnDelete& propagOnDelete,
                                                  SRVisibility& visibility, SROrientation& orientation,
                                                  SRSynchroSensitivity& synchroSensitivity) const {
  if (!_valid) return E_FAIL;
  name = _name;
  propagOnDelete = _propagOnDelete;
  visibility = _visibility;
  orientation = _orientation;
  synchroSensitivity = _synchroSensitivity;
  return S_OK;
}

HRESULT QAVPLMRelationshipSemantics::ListAvailableRelationshipSemantics(QAVListValQAVPLMRelationshipSemantics& list) {
  list.RemoveAll();

  QAVIXMLSAX2Factory_var factory;
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory))) {
    return NYX_ERROR(" CreateQAVIXMLSAX2Factory failed, or XMLSAXFactory is NULL");
  }
  QAVISAXXMLReader_var reader;
  if (FAILED(factory->CreateXMLReader(reader))) {
    return NYX_ERROR(" QAVIXMLSAX2Factory::CreateXMLReader failed, or XMLReader is NULL");
  }
  static constexpr struct {
    QAVSAXXMLReaderOptions::Feature feature;
    bool value;
    const char* arguments;
  } features[] = {
      {QAVSAXXMLReaderOptions::ValidationFeature, false, "ValidationFeature, FALSE"},
      {QAVSAXXMLReaderOptions::NamespacesFeature, true, "NamespacesFeature, TRUE"},
      {QAVSAXXMLReaderOptions::NamespacePrefixFeature, true, "NamespacePrefixFeature, TRUE"},
  };
  for (const auto& [feature, value, arguments] : features) {
    if (FAILED(reader->SetFeature(feature, value))) {
      return NYX_ERROR(" QAVISAXXMLReader->SetFeature(" << arguments << " ) failed");
    }
  }
  const auto handler = QAVMakeRef<QAVSAXHandlerForSemantics>();
  reader->SetContentHandler(handler.get());
  reader->SetErrorHandler(handler.get());

  QAVUnicodeString xmlPath;
  QAVUnicodeString dtdPath;
  if (FAILED(GetXMLAndDTDFilePath(xmlPath, dtdPath))) return NYX_ERROR(" GetXMLAndDTDFilePath failed");
  QAVISAXInputSource_var source;
  if (FAILED(factory->CreateInputSourceFromFile(xmlPath, _XMLName, source))) {
    return NYX_ERROR(" QAVIXMLSAX2Factory::CreateInputSourceFromFile('" << xmlPath << "') failed");
  }
  if (FAILED(reader->Parse(source))) {
    NYX_ERROR(" Reading stopped at " << NyxDicTracer::location(handler->locator()));
    return NYX_ERROR(" XMLReader->Parse() failed");
  }

  list = handler->entries();
  return S_OK;
}

HRESULT QAVPLMRelationshipSemantics::GetSemanticsByName(const QAVUnicodeString& name,
                                                        QAVPLMRelationshipSemantics& semantics) {
  QAVListValQAVPLMRelationshipSemantics list;
  ListAvailableRelationshipSemantics(list);
  for (const QAVPLMRelationshipSemantics& entry : list) {
    if (entry._name != name) continue;
    semantics = entry;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QAVPLMRelationshipSemantics::GetXMLAndDTDFilePath(QAVUnicodeString& xmlPath, QAVUnicodeString&) {
  QAVUnicodeString directories;
  if (FAILED(QAVGetEnvValue("QAVDictionaryPath", directories))) return E_FAIL;
  return MQYFindFileByRelPath(_XMLName, xmlPath, directories);
}
