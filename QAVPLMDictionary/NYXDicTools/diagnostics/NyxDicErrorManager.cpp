/*
 * Provides a linkable object whose operations only report that they were reached. Construction,
 * destruction and access write ordinary level-0 lines, which appear only when tracing is on, while
 * the other operations write error lines, which appear regardless of the switches. The arguments
 * are ignored throughout.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicErrorManager.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

// Built while the library loads, so its constructor may trace before other static objects exist;
// the trace configuration is created on first use and allows that.
NyxDicErrorManager NyxDicErrorManager::_instance;

NyxDicErrorManager::NyxDicErrorManager() { NYX_TRACE(0, "Oops!"); }

NyxDicErrorManager::~NyxDicErrorManager() { NYX_TRACE(0, "Oops!"); }

NyxDicErrorManager& NyxDicErrorManager::GetErrorManager() {
  NYX_TRACE(0, "Oops!");
  return _instance;
}

void NyxDicErrorManager::Register(Severity, const QAVString&, QAVUnicodeString*, int) { NYX_ERROR("Oops!"); }

void NyxDicErrorManager::Trace(const QAVUnicodeString&) { NYX_ERROR("Oops!"); }

void NyxDicErrorManager::AddingAttribute(const QAVAttributeInfos&, const QAVHandle<QAVIType>&, unsigned char) {
  NYX_ERROR("Oops!");
}

void NyxDicErrorManager::AddTypeInPackage(const QAVHandle<QAVIType>&, const QAVUnicodeString&) { NYX_ERROR("Oops!"); }

void NyxDicErrorManager::AddPropertyOnType(const QAVUnicodeString&, const QAVUnicodeString&,
                                           const QAVHandle<QAVIType>&) {
  NYX_ERROR("Oops!");
}

// The text by value is part of the signature that other components link against.
void NyxDicErrorManager::AddPropertyOnAttribute(const QAVUnicodeString&, const QAVUnicodeString&,
                                                QAVUnicodeString) {  // NOLINT(performance-unnecessary-value-param)
  NYX_ERROR("Oops!");
}
