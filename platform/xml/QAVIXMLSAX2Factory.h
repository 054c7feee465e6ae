#pragma once

#include "platform/xml/QAVISAXXMLReader.h"
#include "platform/xml/QAVIXMLSchemaLoader.h"

/// Makes readers and their input sources. Every out-handle is empty after a failure.
class QAVIXMLSAX2Factory : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIXMLSAX2Factory, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B008}");

  virtual HRESULT CreateXMLReader(QAVISAXXMLReader_var& reader) = 0;

  /// Opens a regular file, and keeps it open for the life of the source. The system id is the path, whatever
  /// `name` the caller knows the document by.
  virtual HRESULT CreateInputSourceFromFile(const QAVUnicodeString& path, const QAVUnicodeString& name,
                                            QAVISAXInputSource_var& source) = 0;
  virtual HRESULT CreateInputSourceFromString(QAVUnicodeString text, const QAVUnicodeString& systemId,
                                              QAVISAXInputSource_var& source) = 0;
};

using QAVIXMLSAX2Factory_var = QAVHandle<QAVIXMLSAX2Factory>;

inline constexpr CLSID CLSID_XMLParser_SAX{"{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B100}"};

/// `E_INVALIDARG` for any parser class but `CLSID_XMLParser_SAX`.
HRESULT CreateQAVIXMLSAX2Factory(const CLSID& parserClass, QAVIXMLSAX2Factory_var& factory);
