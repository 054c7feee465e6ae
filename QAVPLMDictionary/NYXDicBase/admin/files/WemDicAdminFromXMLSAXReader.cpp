#include "QAVPLMDictionary/NYXDicBase/admin/files/WemDicAdminFromXMLSAXReader.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminXMLSAX2Handler.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicFileParser.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLUtils.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVStackTrace.h"

namespace {

/// An error line, followed by the name of the platform's last error.
HRESULT failWithLastError(const QAVUnicodeString& message) {
  NYX_ERROR(message);
  if (const auto error = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(E_FAIL))) {
    NYX_ERROR("MsgId=" << error->GetMsgId());
    NYX_ERROR("MsgCatalog=" << error->GetMsgCatalog());
  }
  return E_FAIL;
}

/// Empty when none of the directories has the file.
QAVUnicodeString findAdminFile(const NyxDicFileName& file, const QAVUnicodeString& directories) {
  QAVUnicodeString path;
  NyxDictionary::getAdminFilePath(file.name, file.extension, directories, path);
  return path;
}

HRESULT openSource(NyxDicFileParser& parser, const char* what, const NyxDicFileName& file, const QAVUnicodeString& path,
                   QAVISAXInputSource_var& source) {
  const int level =
      NyxDicData::env().loadedAdminLogLevel() != 0 ? NyxDicTrace::kEssentialLevel : NyxDicTrace::kWarningLevel;
  NYX_TRACE(level, "Loading " << what << " [" << file.text() << "] from " << path);
  if (SUCCEEDED(parser.factory->CreateInputSourceFromFile(path, file.name, source))) return S_OK;
  return NYX_ERROR("Could not create InputSource from  " << path);
}

HRESULT preloadSchema(NyxDicFileParser& parser, const QAVUnicodeString& urn, const QAVUnicodeString& directories) {
  const NyxDicFileName schema = NyxDicFileName::parse(urn, "xsd");
  // The namespace comes from the document, and must not lead out of the directories.
  const QAVUnicodeString path = isSafeFileNamePart(urn) ? findAdminFile(schema, directories) : QAVUnicodeString();
  if (path.empty()) {
    NYX_TRACE(0, "*** WARNING *** Could not find " << schema.text() << " in " << directories);
    return S_FALSE;
  }
  QAVISAXInputSource_var source;
  if (FAILED(openSource(parser, "XML Schema", schema, path, source))) return E_FAIL;
  if (SUCCEEDED(parser.schemaLoader->PreloadSchema(urn, source))) return S_OK;
  return NYX_ERROR("Could not preload schema " << urn << " from " << path);
}

HRESULT findAndParse(NyxDictionary* dictionary, const QAVUnicodeString& fileName, const QAVUnicodeString& directories) {
  if (!dictionary || fileName.empty()) return NYX_ERROR("Invalid input parameters.");
  NyxDicFileParser parser;
  const auto handler = QAVMakeRef<NyxDicAdminXMLSAX2Handler>(*dictionary);
  if (FAILED(parser.open(*handler, /*validate=*/false, failWithLastError))) return E_FAIL;

  const NyxDicFileName file = NyxDicFileName::parse(fileName, kAdminExtension);
  const QAVUnicodeString path = findAdminFile(file, directories);
  if (path.empty()) return NYX_ERROR("Could not find " << file.text() << " in " << directories);
  QAVISAXInputSource_var source;
  if (FAILED(openSource(parser, "Admin", file, path, source))) return E_FAIL;

  QAVUnicodeString urn;
  if (FAILED(GetNameSpaceURN(source, urn))) return NYX_ERROR("Could not get NameSpaceURN from " << path);
  if (FAILED(preloadSchema(parser, urn, directories))) return E_FAIL;
  return SUCCEEDED(parser.reader->Parse(source)) ? S_OK : failWithLastError("Erreur while parsing file " + path);
}

}  // namespace

HRESULT WemDicAdminFromXMLSAXReader(NyxDictionary* dictionary, const QAVUnicodeString& fileName,
                                    const QAVUnicodeString& directories) {
  const HRESULT rc = findAndParse(dictionary, fileName, directories);
  if (FAILED(rc)) {
    NYX_TRACE(0, "*** ERROR *** An error was encountered while loading the Admin");
    if (NYX_IS_TRACED(1)) QAVStackTrace().Print();
  }
  QAVError::QAVCleanLastError();
  return rc;
}
