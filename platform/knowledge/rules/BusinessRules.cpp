// Runs the host's rules. Each is copied first, since a rule may replace itself while it runs.

#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/rules/QAVBRUtilities.h"
#include "platform/knowledge/rules/QAVIBRExecutionServices.h"
#include "platform/knowledge/rules/QAVIHwoExpressionFactory.h"
#include "platform/knowledge/rules/QAVIHwoObject.h"
#include "platform/knowledge/values/QAVIHwoParm.h"

namespace qav::knowledge {
namespace {

class VolatileObject : public QAVIHwoObject {
  QAV_DECLARE_CLASS(VolatileObject, QAVIHwoObject);

  VolatileObject() = default;
  VolatileObject(QAVUnicodeString name, QAVIType_var type) : _name(std::move(name)), _type(std::move(type)) {}

  const QAVUnicodeString& Name() const override { return _name; }
  const QAVIType_var& Type() const override { return _type; }

  HRESULT AddAttribute(const QAVUnicodeString& name, const QAVIHwoParm_var& value) override {
    return value && _values.emplace(name, value).second ? S_OK : E_FAIL;
  }
  QAVIHwoParm_var GetValue(const QAVUnicodeString& name) const override {
    const auto found = _values.find(name);
    return found == _values.end() ? QAVIHwoParm_var() : found->second;
  }

 private:
  QAVUnicodeString _name;
  QAVIType_var _type;
  std::map<QAVUnicodeString, QAVIHwoParm_var> _values;
};

class ExpressionFactory : public QAVIHwoExpressionFactory {
  QAV_DECLARE_CLASS(ExpressionFactory, QAVIHwoExpressionFactory);

  QAVIHwoObject_var CreateVolatileObject(const QAVUnicodeString& name, const QAVIType_var& type,
                                         const QAVListValQAVIHwoParm_var& values) const override {
    if (!type) return nullptr;
    auto object = QAVIHwoObject_var::adopt(new VolatileObject(name, type));
    for (const QAVIHwoParm_var& value : values) {
      if (value) object->AddAttribute(value->Name(), value);
    }
    return object;
  }
};

class ExecutionServices : public QAVIBRExecutionServices {
  QAV_DECLARE_CLASS(ExecutionServices, QAVIBRExecutionServices);

  QAVIDynamicAttributes_var CreateContext() const override {
    return QAVIDynamicAttributes_var::adopt(new VolatileObject);
  }

  HRESULT Run(const QAVUnicodeString& ruleId, const QAVIHwoObject_var& subject,
              const QAVIDynamicAttributes_var& context) const override {
    if (!subject || !context) return E_INVALIDARG;
    const auto& rules = QAVKnowledgeHost::current().rules;
    const auto found = rules.find(ruleId);
    const QAVKnowledgeHost::Rule rule = found == rules.end() ? nullptr : found->second;
    return rule ? rule(*subject, *context) : E_FAIL;
  }
};

}  // namespace
}  // namespace qav::knowledge

QAVIHwoExpressionFactory_var QAVHwoGlobalFunctions::GetVolatileExpressionFactory() {
  static QAVIHwoExpressionFactory* const instance = new qav::knowledge::ExpressionFactory;
  return instance;
}

QAVIBRExecutionServices_var QAVBRGlobalFunctions::GetBRExecutionServicesLevel1() {
  static QAVIBRExecutionServices* const instance = new qav::knowledge::ExecutionServices;
  return instance;
}

HRESULT QAVBRUtilities::ComputePolicies(const QAVIType_var& type, const QAVUnicodeString& operation,
                                        QAVPolicies& policies, QAVRef<QAVInputError>& error) {
  policies = {};
  error.reset();
  const auto rule = QAVKnowledgeHost::current().policyRule;
  return rule ? rule(type, operation, policies, error) : S_OK;
}

HRESULT QAVBRUtilities::ComputeVaults(const QAVIType_var& type, QAVVaults& vaults, QAVRef<QAVInputError>& error) {
  vaults = {};
  error.reset();
  const auto rule = QAVKnowledgeHost::current().vaultRule;
  return rule ? rule(type, vaults, error) : S_OK;
}
