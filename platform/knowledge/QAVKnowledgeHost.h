#pragma once

#include <functional>
#include <map>

#include "platform/component/QAVRef.h"
#include "platform/knowledge/QAVKnowledgeFwd.h"
#include "platform/system/QAVError.h"

/// The lifecycle policies that the objects of a type may take.
struct QAVPolicies {
  QAVUnicodeString defaultPolicy;
  QAVListValQAVUnicodeString authorized;
};

/// Where the objects of a type are kept.
struct QAVVaults {
  QAVUnicodeString defaultVault;
  QAVListValQAVUnicodeString forSearch;
  QAVListValQAVUnicodeString forCreation;
};

/// What a host program tells the knowledge library: its switches and its business rules. Types keep what the rules
/// answer until `QAVJyrInternalSwitchSecurityContext::Switch` is called.
struct QAVKnowledgeHost {
  /// The one host of the process. It is never destroyed.
  static QAVKnowledgeHost& current();

  /// Without it no rule is asked for deployment extensions.
  bool newTyping = true;
  /// Without it no rule is asked for policies.
  bool unifiedExperience = true;
  /// Whether the name of a path no longer holds a role and a category. The variable `ZEPHRAN_ROLEREPLACED` turns it on.
  bool roleAndCategoryReplaced = false;
  bool severalDeploymentExtensions = false;
  /// The typing trace also needs the variable `HWO_NEWTYPING_TRACES`.
  bool typingTraces = true;
  /// The attribute that names an object where no rule says otherwise.
  QAVUnicodeString logicalNameAttribute = "name";

  /// A rule that fails may leave its reason in `error`. Without a rule there are no policies, and no vaults.
  std::function<HRESULT(const QAVIType_var& type, const QAVUnicodeString& operation, QAVPolicies& policies,
                        QAVRef<QAVInputError>& error)>
      policyRule;
  std::function<HRESULT(const QAVIType_var& type, QAVVaults& vaults, QAVRef<QAVInputError>& error)> vaultRule;

  /// The other rules, by the identifiers of `QAVBRUtilities`. Each reads its inputs from the context, and gives values
  /// to the outputs that it finds there.
  using Rule = std::function<HRESULT(const QAVIHwoObject& subject, QAVIDynamicAttributes& context)>;
  std::map<QAVUnicodeString, Rule> rules;

  /// By the names that attributes give in their property "AttributeController".
  std::map<QAVUnicodeString, QAVIAttributesController_var> controllers;
};

/// The host's level switches.
struct QAVZephranLevel {
  static bool NewTyping() { return QAVKnowledgeHost::current().newTyping; }
  static bool UnifiedExperience() { return QAVKnowledgeHost::current().unifiedExperience; }
  static bool RoleAndCategoryReplaced() { return QAVKnowledgeHost::current().roleAndCategoryReplaced; }
};

/// Counts the changes of user, role or project, on which the answers of business rules depend.
struct QAVJyrInternalSwitchSecurityContext {
  static int GetCounter();
  static void Switch();
};

struct QAVJyrAccessorsMgt {
  /// Empty when the host has none of that name.
  static QAVIAttributesController_var GetController(const QAVUnicodeString& name);
};
