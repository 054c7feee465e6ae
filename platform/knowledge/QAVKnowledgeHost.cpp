#include "platform/knowledge/QAVKnowledgeHost.h"

#include <cstdlib>

namespace {

int securityContextCounter = 0;

}  // namespace

QAVKnowledgeHost& QAVKnowledgeHost::current() {
  static auto& host = *[] {
    auto* initial = new QAVKnowledgeHost;
    initial->roleAndCategoryReplaced = std::getenv("ZEPHRAN_ROLEREPLACED") != nullptr;
    return initial;
  }();
  return host;
}

int QAVJyrInternalSwitchSecurityContext::GetCounter() { return securityContextCounter; }

void QAVJyrInternalSwitchSecurityContext::Switch() { ++securityContextCounter; }

QAVIAttributesController_var QAVJyrAccessorsMgt::GetController(const QAVUnicodeString& name) {
  const auto& controllers = QAVKnowledgeHost::current().controllers;
  const auto found = controllers.find(name);
  return found == controllers.end() ? QAVIAttributesController_var() : found->second;
}
