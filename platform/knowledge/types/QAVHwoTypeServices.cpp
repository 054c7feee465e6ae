#include "platform/knowledge/types/QAVHwoTypeServices.h"

#include <map>
#include <memory>

#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/QAVKnowledgeHost.h"
#include "platform/knowledge/attributes/QAVAttributeInfos.h"
#include "platform/knowledge/types/QAVIAttributesDescription.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"
#include "platform/knowledge/types/QAVIType.h"
#include "platform/knowledge/types/QAVITypeDictionary.h"
#include "platform/knowledge/types/QAVITypeExtension.h"

namespace {

using Nature = QAVHwoTypeQualification::Nature;

/// Holds names rather than types, so that a type that leaves the dictionary leaves nothing behind.
std::map<QAVUnicodeString, QAVUnicodeString>& typeNamesByDiscipline() {
  static auto& names = *new std::map<QAVUnicodeString, QAVUnicodeString>;
  return names;
}

}  // namespace

Nature QAVHwoTypeServices::GetNature(const QAVIType_var& type) {
  const QAVITypeExtension_var business = type;
  return business ? business->GetNature() : Nature::Standard;
}

bool QAVHwoTypeServices::IsAnExtension(const QAVIType_var& type) {
  const Nature nature = GetNature(type);
  return nature == Nature::Extension || nature == Nature::DeploymentExtension;
}

bool QAVHwoTypeServices::IsACustomerExtensionFromFather(const QAVIType_var& father) {
  return IsAnExtension(father) || father == QAVHwoGlobalFunctions::GetParmDictionary()->GetRootType();
}

bool QAVHwoTypeServices::SeveralDeploymentExtensionsEnabled() {
  return QAVKnowledgeHost::current().severalDeploymentExtensions;
}

QAVUnicodeString QAVHwoTypeServices::GetDefaultAttributeUsedForLogicalName(const QAVIType_var& type) {
  const QAVUnicodeString& name = QAVKnowledgeHost::current().logicalNameAttribute;
  const QAVIAttributesDescription_var attributes = type;
  QAVAttributeInfos* found = nullptr;
  if (attributes && !name.empty()) attributes->FindByName(name, found);
  return std::unique_ptr<QAVAttributeInfos>(found) ? name : QAVUnicodeString();
}

HRESULT QAVHwoTypeServices::RegisterDisciplineAttribute(const QAVUnicodeString& value, const QAVIType_var& type) {
  if (value.empty() || !type) return E_INVALIDARG;
  typeNamesByDiscipline()[value] = type->Name();
  return S_OK;
}

QAVIType_var QAVHwoTypeServices::FindDisciplineType(const QAVUnicodeString& value) {
  QAVIType_var type;
  const auto registered = typeNamesByDiscipline().find(value);
  if (registered != typeNamesByDiscipline().end())
    QAVGlobalFunctions::GetTypeDictionary()->FindType(registered->second, type);
  return type;
}

bool QAVHwoTypeProtectedServices::IsACustomerExtension(const QAVIType_var& type) {
  const QAVITypeExtension_var business = type;
  return business && business->GetNature() == Nature::Extension &&
         business->GetOrigin() == QAVHwoTypeQualification::Origin::Customer;
}

bool QAVHwoTypeProtectedServices::NewTypingTracesActive() { return QAVKnowledgeHost::current().typingTraces; }

QAVUnicodeString& QAVHwoNTTracesIndent() {
  static auto& indentation = *new QAVUnicodeString;
  return indentation;
}
