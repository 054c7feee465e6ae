/*
 * Runs the host's business rules for one class and keeps their answers. The `Retrieve` methods
 * first have the cache filled where needed, then read from it. An empty answer is put in the cache
 * before a rule runs, so a rule that asks the same question again ends there instead of recursing.
 * The default policy is an input of the extension rule, so policies are computed before
 * extensions. The display-name rule has the same shape as the extension rule, but its answer stays
 * outside the security-context check.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeRules.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypingTrace.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// One run of a rule whose outputs are a name and a list of further names, on an object made for the purpose.
class NamingRuleRun {
 public:
  // The parameters are shared with the context under the output names: the rule writes into them,
  // and `name` and `furtherNames` read them after `run`.
  NamingRuleRun(const char* nameOutput, const char* listOutput) {
    _context->AddAttribute(nameOutput, _name);
    _context->AddAttribute(listOutput, _list);
  }

  /// Gives the rule a text both as an attribute of its object and as an input.
  void addInput(const char* attribute, const char* input, const QAVUnicodeString& value) {
    _attributes.Append(_factory->CreateString(attribute, value));
    _context->AddAttribute(input, _factory->CreateString(input, value));
  }

  // Inputs have to be added before this, since the probe object is created here from the
  // attributes gathered so far.
  HRESULT run(const char* ruleId, const QAVIType_var& type) const {
    const auto probe =
        QAVHwoGlobalFunctions::GetVolatileExpressionFactory()->CreateVolatileObject("", type, _attributes);
    return _services->Run(ruleId, probe, _context);
  }

  QAVUnicodeString name() const { return _name->AsString(); }
  /// Without the empty ones.
  QAVListValQAVUnicodeString furtherNames() const {
    QAVListValQAVUnicodeString names;
    for (const QAVIHwoParm_var& item : _list->Items()) {
      if (QAVUnicodeString text = item->AsString(); !text.empty()) names.Append(std::move(text));
    }
    return names;
  }

 private:
  // Declaration order matters: the parameters need the factory, and the context needs the
  // services, when their initialisers run.
  const QAVIHwoParmFactory_var _factory = QAVHwoGlobalFunctions::GetVolatileFactory();
  const QAVIBRExecutionServices_var _services = QAVBRGlobalFunctions::GetBRExecutionServicesLevel1();
  const QAVIDynamicAttributes_var _context = _services->CreateContext();
  const QAVIHwoParm_var _name = _factory->CreateString("", "");
  const QAVIHwoParm_var _list = _factory->CreateList("", "");
  QAVListValQAVIHwoParm_var _attributes;
};

QAVIType_var publishedTypeNamed(const QAVUnicodeString& name) {
  QAVIType_var type;
  QAVGlobalFunctions::GetTypeDictionary()->FindType(name, type);
  return type;
}

/// Names that the type dictionary does not know are skipped.
void TransformStringsToTypes(const QAVListValQAVUnicodeString& names, QAVListValQAVIType_var& types) {
  for (const QAVUnicodeString& name : names) {
    if (QAVIType_var type = publishedTypeNamed(name)) types.Append(std::move(type));
  }
}

enum class RequestedAs { Deployment, Customer };

/// Whether a rule has named a type of the right nature.
bool checkRequestedExtension(const QAVUnicodeString& name, RequestedAs role) {
  const bool isForDeployment = role == RequestedAs::Deployment;
  // Returns false in each case, so it can end a chain of `||`: the trace is written only when the
  // tests before it have failed.
  const auto refuse = [&](std::string_view reason, std::string_view end) {
    NyxDicTypingTrace().write({"WATCH OUT, name of the ", isForDeployment ? "deployment" : "customer (or deployment)",
                               " extension requested by business logic is not ", reason, ": ", name, end});
    return false;
  };

  const QAVIType_var type = publishedTypeNamed(name);
  if (!type) return refuse("a type", "");
  const bool isDeployment = QAVHwoTypeServices::GetNature(type) == NyxDicNature::DeploymentExtension;
  if (isForDeployment) return isDeployment || refuse("a deployment extension", " !");
  // A deployment extension passes in the customer role only when several of them are enabled;
  // otherwise it is refused and traced.
  return QAVHwoTypeProtectedServices::IsACustomerExtension(type) ||
         (isDeployment && QAVHwoTypeServices::SeveralDeploymentExtensionsEnabled()) ||
         refuse("a deployment extension nor a customer (or deployment) extension", " !");
}

bool isSearchedInAllVaults(std::string_view className) {
  return QAVZephranLevel::NewTyping() && !NyxDicLoadSwitches::get().vaultNoHack &&
         std::ranges::count(SiteData::kDataSetupClasses, className) > 0;
}

}  // namespace

// The new counter is stored in the same step that compares it, so a change is reported once: with
// 3 kept and 5 read, the first call returns true and the next false. All three answers therefore
// go together, as whichever question comes first uses up the signal.
bool NyxDicTypeRules::CacheMustBeReComputed() {
  const int counter = QAVJyrInternalSwitchSecurityContext::GetCounter();
  if (std::exchange(_securityContextCounter, counter) == counter) return false;
  _extensions.reset();
  _vaults.reset();
  _policies.reset();
  return true;
}

// Policies

void NyxDicTypeRules::ComputePolicyIfNeeded() {
  // The check stands first because it has to run even when no policies are kept; in the other
  // order, short-circuiting would skip it, and outdated vaults and extensions would stay.
  if (!CacheMustBeReComputed() && _policies) return _policies->raiseErrorAgain();
  _policies.emplace();
  if (!QAVZephranLevel::UnifiedExperience()) return;

  Answer<QAVPolicies> answer;
  answer.rc = QAVBRUtilities::ComputePolicies(QAVIType_var(&_class),
                                              QAVBRUtilities::BRID_INFRAAuthorizedPolicies_Input_OperationId_Default,
                                              answer.value, answer.error);
  _policies = std::move(answer);
}

HRESULT NyxDicTypeRules::RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies) {
  ComputePolicyIfNeeded();
  defaultPolicy = _policies->value.defaultPolicy;
  policies = _policies->value.authorized;
  return _policies->rc;
}

// Vaults

void NyxDicTypeRules::ComputeVaultsIfNeeded() {
  NyxDicTypingTrace trace;
  // A kept answer during the computation is only the empty placeholder, so the flag sends the
  // nested question on to the loop trace below.
  const bool isKept = !CacheMustBeReComputed() && _vaults;
  if (isKept && !_isComputingVaults) return _vaults->raiseErrorAgain();
  _vaults.emplace();
  if (_isComputingVaults) {
    constexpr std::string_view rule = "*********************************";
    trace.write({rule});
    trace.write({"Loop in vault computation"});
    trace.write({"For type ", _class.name().view()});
    trace.write({rule});
    return;
  }

  Answer<QAVVaults> answer;
  _isComputingVaults = true;
  answer.rc = QAVBRUtilities::ComputeVaults(&_class, answer.value, answer.error);
  _isComputingVaults = false;
  if (isSearchedInAllVaults(_class.name().view())) {
    answer.value.forSearch = {"*"};
    trace.write({"Data setup model looked for in all vaults: ", _class.name().view()});
  }
  _vaults = std::move(answer);
}

HRESULT NyxDicTypeRules::RetrieveVaultsForCreation(QAVUnicodeString& defaultVault, QAVListValQAVUnicodeString& vaults) {
  ComputeVaultsIfNeeded();
  defaultVault = _vaults->value.defaultVault;
  vaults = _vaults->value.forCreation;
  return _vaults->rc;
}

HRESULT NyxDicTypeRules::RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults) {
  ComputeVaultsIfNeeded();
  vaults = _vaults->value.forSearch;
  return _vaults->rc;
}

// Deployment extensions

auto NyxDicTypeRules::askForExtensions(const QAVUnicodeString& defaultPolicy) const -> Answer<Extensions> {
  Answer<Extensions> answer;
  // Stands for no answer: it is kept when the new typing is off, when the rule fails, or when the
  // deployment extension is refused.
  answer.rc = S_FALSE;
  if (!QAVZephranLevel::NewTyping()) return answer;

  NyxDicTypingTrace trace;
  trace.write({"Do we need to add a deployment extension (or customer extensions) for an object of type ",
               _class.name().view(), " ?"});
  NamingRuleRun rule(QAVBRUtilities::BRID_INFRADeploymentExtensionComputation_Output_DeploymentExtensionName,
                     QAVBRUtilities::BRID_INFRADeploymentExtensionComputation_Output_CustomerExtensionsToAdd);
  if (QAVZephranLevel::UnifiedExperience() && !defaultPolicy.empty()) {
    rule.addInput(QAVHwoPLMDefinitions::Attribute_Policy, QAVBRUtilities::BRID_INFRABL_PolicyName_Input_Policy,
                  defaultPolicy);
  }
  const bool hasAnswered = SUCCEEDED(rule.run(QAVBRUtilities::BRID_INFRADeploymentExtensionComputation, &_class));
  const QAVUnicodeString requested = hasAnswered ? rule.name() : "";
  trace.write({"Name of the deployment extension requested by business logic: ", requested});
  if (!hasAnswered) return answer;

  // An empty name is a valid answer: no deployment extension is requested. A refused name leaves
  // `deployment` empty and the code at `S_FALSE`, yet the customer extensions below are still
  // collected.
  if (requested.empty() || checkRequestedExtension(requested, RequestedAs::Deployment)) {
    answer.rc = S_OK;
    answer.value.deployment = requested;
  }
  // This list serves the trace only. The automatic extensions are not put in the answer, since
  // `RetrieveExtensions` asks the class for them separately.
  QAVListValQAVUnicodeString names = _automaticExtensions;
  NYX_TRACE(3, "_pCustomerExtensionsToAdd='" << concatNameList(names) << "'");
  for (const QAVUnicodeString& name : rule.furtherNames()) {
    if (checkRequestedExtension(name, RequestedAs::Customer)) answer.value.others.Append(name);
  }
  names.Append(answer.value.others);
  NYX_TRACE(3, "_pCustomerExtensionsToAdd='" << concatNameList(names) << "'");
  return answer;
}

void NyxDicTypeRules::ComputeDeploymentExtensionIfNeeded() {
  if (_extensions) return;
  _extensions = Answer<Extensions>();
  // Needs `_policies`, so `ComputePolicyIfNeeded` must have run. The default policy is passed as a
  // copy: a nested question could reset `_policies` while the text is still in use.
  _extensions = askForExtensions(QAVUnicodeString(_policies->value.defaultPolicy));
}

HRESULT NyxDicTypeRules::RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions) {
  extensions.RemoveAll();
  ComputePolicyIfNeeded();  // Also notices a change of the security context.
  ComputeDeploymentExtensionIfNeeded();
  // A copy, because the calls below might lead to a new question that resets `_extensions`.
  const Answer<Extensions> answer = *_extensions;
  deploymentExtension = publishedTypeNamed(answer.value.deployment);
  _class.ListAutomaticDeploymentExtensions(extensions);
  TransformStringsToTypes(answer.value.others, extensions);
  return answer.rc;
}

void NyxDicTypeRules::listAutomaticExtensions(QAVListValQAVIType_var& extensions) const {
  TransformStringsToTypes(_automaticExtensions, extensions);
}

// Display names

HRESULT NyxDicTypeRules::askForDisplayNameAttributes() {
  // Set before the rule runs, so a nested question finds a list, empty for now, and does not start
  // the rule again.
  QAVListValQAVUnicodeString& names = _DisplayNameAttributes.emplace();
  const NamingRuleRun rule(QAVBRUtilities::BRID_INFRALogicalNameAttribute_Output_AttributeName,
                           QAVBRUtilities::BRID_INFRALogicalNameAttribute_Output_AdditionalAttributes);
  // When the rule fails, the default attribute stands in and the result counts as a success; a
  // rule that succeeds without a name is a failure.
  if (FAILED(rule.run(QAVBRUtilities::BRID_INFRALogicalNameAttribute, &_class))) {
    names.Append(QAVHwoTypeServices::GetDefaultAttributeUsedForLogicalName(&_class));
    return S_OK;
  }
  if (rule.name().empty()) return E_FAIL;
  names.Append(rule.name());
  names.Append(rule.furtherNames());
  return S_OK;
}

HRESULT NyxDicTypeRules::GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names) {
  const HRESULT rc = _DisplayNameAttributes ? S_OK : askForDisplayNameAttributes();
  if (!_DisplayNameAttributes->empty()) names = *_DisplayNameAttributes;
  return rc;
}
