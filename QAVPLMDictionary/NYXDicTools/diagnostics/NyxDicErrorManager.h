#pragma once

#include "platform/component/QAVHandle.h"
#include "platform/text/QAVString.h"
#include "platform/text/QAVUnicodeString.h"

class QAVAttributeInfos;
class QAVIType;

/// The error manager that other components may hand to the knowledge library. The dictionary never calls it, and
/// expects nobody to: each operation writes the error line "Oops!" and does nothing else.
class NyxDicErrorManager {
 public:
  enum Severity { Information, Warning, Error };

  static NyxDicErrorManager& GetErrorManager();

  NyxDicErrorManager(const NyxDicErrorManager&) = delete;
  NyxDicErrorManager& operator=(const NyxDicErrorManager&) = delete;

  void Register(Severity severity, const QAVString& key, QAVUnicodeString* parameters, int parameterCount);
  void Trace(const QAVUnicodeString& text);
  void AddingAttribute(const QAVAttributeInfos& attribute, const QAVHandle<QAVIType>& type, unsigned char isInherited);
  void AddTypeInPackage(const QAVHandle<QAVIType>& type, const QAVUnicodeString& package);
  void AddPropertyOnType(const QAVUnicodeString& name, const QAVUnicodeString& value, const QAVHandle<QAVIType>& type);
  void AddPropertyOnAttribute(const QAVUnicodeString& name, const QAVUnicodeString& value, QAVUnicodeString attribute);

 private:
  NyxDicErrorManager();
  ~NyxDicErrorManager();

  static NyxDicErrorManager _instance;
};
