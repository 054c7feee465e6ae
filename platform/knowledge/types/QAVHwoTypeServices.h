#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"
#include "platform/knowledge/types/QAVHwoTypeQualification.h"

/// Questions about any type, business type or not. An empty handle is answered like a plain standard type.
struct QAVHwoTypeServices {
  static QAVHwoTypeQualification::Nature GetNature(const QAVIType_var& type);
  /// Whether the nature is that of an extension, deployment extensions included.
  static bool IsAnExtension(const QAVIType_var& type);
  /// Whether a customer's extension under that super stands by itself, as opposed to specializing a class.
  static bool IsACustomerExtensionFromFather(const QAVIType_var& father);
  static bool SeveralDeploymentExtensionsEnabled();

  /// The host's attribute for logical names when the type has it, else the empty text.
  static QAVUnicodeString GetDefaultAttributeUsedForLogicalName(const QAVIType_var& type);

  /// Says that objects whose discipline attribute has this value are of this type. The latest call for a value holds.
  static HRESULT RegisterDisciplineAttribute(const QAVUnicodeString& value, const QAVIType_var& type);
  /// Empty unless the type registered for the value is in the type dictionary.
  static QAVIType_var FindDisciplineType(const QAVUnicodeString& value);
};

/// The services that are meant for the libraries that publish types.
struct QAVHwoTypeProtectedServices {
  /// Whether the type is an extension that a customer made, and no deployment extension.
  static bool IsACustomerExtension(const QAVIType_var& type);
  static bool NewTypingTracesActive();
};

/// The indentation that all writers of the typing trace share.
QAVUnicodeString& QAVHwoNTTracesIndent();
