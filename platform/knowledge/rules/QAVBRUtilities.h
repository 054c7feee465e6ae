#pragma once

#include "platform/knowledge/QAVKnowledgeHost.h"

/// The business rules that the platform knows, and the names of their inputs and outputs.
struct QAVBRUtilities {
  /// Which extensions a new object gets. The outputs are a text and a list of texts, all names of types.
  static constexpr char BRID_INFRADeploymentExtensionComputation[] = "DeploymentExtensionComputation";
  static constexpr char BRID_INFRADeploymentExtensionComputation_Output_DeploymentExtensionName[] =
      "DeploymentExtensionName";
  static constexpr char BRID_INFRADeploymentExtensionComputation_Output_CustomerExtensionsToAdd[] =
      "CustomerExtensionsToAdd";
  /// Its input, there only when the type has a default policy.
  static constexpr char BRID_INFRABL_PolicyName_Input_Policy[] = "Policy";

  /// Which attributes name an object for users. The outputs are a text and a list of texts.
  static constexpr char BRID_INFRALogicalNameAttribute[] = "LogicalNameAttribute";
  static constexpr char BRID_INFRALogicalNameAttribute_Output_AttributeName[] = "AttributeName";
  static constexpr char BRID_INFRALogicalNameAttribute_Output_AdditionalAttributes[] = "AdditionalAttributes";

  /// The operation for which policies are asked when there is no particular one.
  static constexpr char BRID_INFRAAuthorizedPolicies_Input_OperationId_Default[] = "Default";

  /// Both replace the answer and the error by those of the host's rule. Without a rule: nothing, and `S_OK`.
  static HRESULT ComputePolicies(const QAVIType_var& type, const QAVUnicodeString& operation, QAVPolicies& policies,
                                 QAVRef<QAVInputError>& error);
  static HRESULT ComputeVaults(const QAVIType_var& type, QAVVaults& vaults, QAVRef<QAVInputError>& error);
};
