#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// The packages that a group of users may use, and those in which it may create objects.
class WEMIDicEnvironment : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicEnvironment, QAVBaseUnknown, "{CBB23E4E-80FD-0000-0280-030C35000000}");

  /// Adds a customization package, for use and on request for authoring.
  virtual HRESULT AddCustoPackage(const QAVUnicodeString& packageName, int authoring) = 0;
  /// The packages in which objects may be created.
  virtual HRESULT GetAuthoringPackageNames(QAVListValQAVUnicodeString& names) = 0;
  /// The usable packages of one modeler.
  virtual HRESULT GetUsablePackageNames(const QAVUnicodeString& modelerName,
                                        QAVListValQAVUnicodeString& names) const = 0;
  /// The usable packages of all modelers; E_FAIL when there is none.
  virtual HRESULT GetUsablePackageNames(QAVListValQAVUnicodeString& names) const = 0;
  /// The usable classes of a modeler that descend from a core type.
  virtual HRESULT GetUsableClassNames(const QAVUnicodeString& modelerName, const QAVUnicodeString& coreTypeName,
                                      QAVListValQAVUnicodeString& names) const = 0;
  /// Adds a package, for use and on request for authoring.
  virtual HRESULT AddPackage(const QAVUnicodeString& packageName, int authoring) = 0;
  /// Always the environment type.
  virtual WEMDicADMINTYPE Type() = 0;
  /// The environment's name.
  virtual HRESULT GetName(QAVUnicodeString& name) const = 0;
};

inline constexpr const IID& IID_WEMIDicEnvironment = WEMIDicEnvironment::interfaceId;
