#pragma once

#include <optional>

#include "platform/knowledge/QAVKnowledgeHost.h"

class NyxDicGenericClass;

/// What a business rule has answered.
template <class Value>
struct NyxDicRuleAnswer {
  HRESULT rc = S_OK;
  Value value;
  QAVRef<QAVInputError> error;

  /// After a failure that came with an error, makes a copy of it the caller's last error.
  void raiseErrorAgain() {
    if (FAILED(rc) && error) rc = QAVMakeRef<QAVInputError>(*error)->GetReturn(QAVErrorTypeCritical);
  }
};

/// What the host's business rules say about one class. Policies, vaults and deployment extensions are asked at the
/// first need, and again after the security context has changed; the display-name attributes are asked once.
///
/// A rule may put the question that it is answering to its own class, and then gets an empty answer.
class NyxDicTypeRules {
 public:
  explicit NyxDicTypeRules(NyxDicGenericClass& type) : _class(type) {}

  /// A failure is kept too, and its error is raised again at each later question.
  HRESULT RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies);
  HRESULT RetrieveVaultsForCreation(QAVUnicodeString& defaultVault, QAVListValQAVUnicodeString& vaults);
  HRESULT RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults);

  /// `S_FALSE` when no rule answers, or when it names a deployment extension that is none.
  HRESULT RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions);

  /// The automatic deployment extensions outlast every change of the security context.
  void addAutomaticExtension(const QAVUnicodeString& name) { _automaticExtensions.Append(name); }
  bool hasAutomaticExtension(const QAVUnicodeString& name) const { return _automaticExtensions.Locate(name) != 0; }
  /// Appends those that are in the type dictionary.
  void listAutomaticExtensions(QAVListValQAVIType_var& extensions) const;

  /// Leaves the list alone when there is none.
  HRESULT GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names);

 private:
  template <class Value>
  using Answer = NyxDicRuleAnswer<Value>;

  /// Kept as names: a type may leave the type dictionary at any time.
  struct Extensions {
    QAVUnicodeString deployment;
    QAVListValQAVUnicodeString others;
  };

  /// Forgets the three answers when the security context has changed.
  bool CacheMustBeReComputed();

  void ComputePolicyIfNeeded();
  void ComputeVaultsIfNeeded();
  void ComputeDeploymentExtensionIfNeeded();
  Answer<Extensions> askForExtensions(const QAVUnicodeString& defaultPolicy) const;
  HRESULT askForDisplayNameAttributes();

  NyxDicGenericClass& _class;
  int _securityContextCounter = QAVJyrInternalSwitchSecurityContext::GetCounter();
  bool _isComputingVaults = false;
  std::optional<Answer<QAVPolicies>> _policies;
  std::optional<Answer<QAVVaults>> _vaults;
  std::optional<Answer<Extensions>> _extensions;
  QAVListValQAVUnicodeString _automaticExtensions;
  std::optional<QAVListValQAVUnicodeString> _DisplayNameAttributes;
};
