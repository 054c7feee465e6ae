#include "QAVPLMDictionary/NYXDicError/AllConstraints.h"

#include "QAVPLMDictionary/NYXDicError/NyxDicErrorSAXHandler.h"
#include "QAVPLMDictionary/NYXDicError/NyxDicProcedureConstraints.h"
#include "QAVPLMDictionary/NYXDicError/NyxDicRelationshipConstraints.h"
#include "QAVPLMDictionary/NYXDicError/NyxDicSemanticRelationConstraints.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVPath.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

namespace {

constexpr char kConstraintsFile[] = "PLMDictionaryDeclarationConstraints.xml";
constexpr char kConstraintsFileV2[] = "PLMDictionaryDeclarationConstraintsV2.xml";

template <class Rule>
Constraint* newRule() {
  return new Rule;
}

constexpr std::pair<std::string_view, Constraint* (*)()> kRules[] = {
    {"RelationshipConstraint1", newRule<RelationshipConstraint1>},
    {"RelationshipConstraint3", newRule<RelationshipConstraint3>},
    {"RelationshipConstraint4", newRule<RelationshipConstraint4>},
    {"SemanticRelationConstraint1", newRule<SemanticRelationConstraint1>},
    {"SemanticRelationConstraint2", newRule<SemanticRelationConstraint2>},
    {"ProcedureConstraint1", newRule<ProcedureConstraint1>},
};

/// The first that can be read; empty when there is none.
QAVUnicodeString findConstraintsFile(std::string_view fileName) {
  for (const QAVUnicodeString& directory : QAVSplitPathList(variableValue("QAVDictionaryPath"))) {
    QAVUnicodeString path = QAVMakePath(directory, fileName);
    if (unsigned file = 0; SUCCEEDED(QAVFOpen(path, "r", &file))) {
      QAVFClose(file);
      return path;
    }
  }
  return {};
}

HRESULT prepareReader(QAVISAXXMLReader& reader, QAVSAXDefaultHandler& handler) {
  constexpr std::pair<QAVSAXXMLReaderOptions::Feature, const char*> features[] = {
      {QAVSAXXMLReaderOptions::ValidationFeature, "ValidationFeature"},
      {QAVSAXXMLReaderOptions::NamespacesFeature, "NamespacesFeature"},
      {QAVSAXXMLReaderOptions::NamespacePrefixFeature, "NamespacePrefixFeature"},
  };
  for (const auto& [feature, name] : features) {
    if (FAILED(reader.SetFeature(feature, true))) return NYX_ERROR("Could not set " << name);
  }
  if (FAILED(reader.SetContentHandler(&handler))) return NYX_ERROR("Could not SetContentHandler");
  return SUCCEEDED(reader.SetErrorHandler(&handler)) ? S_OK : NYX_ERROR("Could not SetErrorHandler");
}

}  // namespace

HRESULT AllConstraints::createNewConstraint(const QAVUnicodeString& constraintName, Constraint** created) {
  if (!created) return E_FAIL;
  *created = nullptr;
  for (const auto& [name, create] : kRules) {
    if (constraintName == name) *created = create();
  }
  return *created ? S_OK : E_FAIL;
}

HRESULT AllConstraints::loadConstraintsFromXmlFile(int version) {
  const QAVUnicodeString path = findConstraintsFile(version == 2 ? kConstraintsFileV2 : kConstraintsFile);
  if (path.empty()) return NYX_ERROR("Could not find the XML File");

  QAVIXMLSAX2Factory_var factory;
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory)))
    return NYX_ERROR("CreateQAVIXMLSAX2Factory failed");
  QAVISAXXMLReader_var reader;
  if (FAILED(factory->CreateXMLReader(reader))) return NYX_ERROR("Could not create XMLReader");
  const auto handler = QAVMakeRef<NyxDicErrorSAXHandler>(*this);
  if (FAILED(prepareReader(*reader, *handler))) return E_FAIL;

  QAVISAXInputSource_var source;
  if (FAILED(factory->CreateInputSourceFromFile(path, kConstraintsFile, source))) {
    return NYX_ERROR("Could not CreateInputSourceFromFile");
  }
  return SUCCEEDED(reader->Parse(source)) ? S_OK : NYX_ERROR("Failed to parse '" << path << "'");
}

HRESULT AllConstraints::writeHTMLReport(unsigned int file) const {
  int position = 0;
  for (const auto& constraint : constraints()) {
    ++position;
    if (FAILED(constraint->writeHTMLReport(file))) {
      NYX_ERROR("Failed to process constraints[" << position << "], named " << constraint->getName());
      return NYX_ERROR("Could not write HTML report");
    }
  }
  return S_OK;
}
