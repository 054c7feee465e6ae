/*
 * Checks how rules supplied by the host decide policies, vaults, extensions, display attributes
 * and the creation of objects, and how long their answers are kept. A test loads a model, installs
 * lambdas or delegate classes, and then asks a published type. Policy and extension answers are
 * remembered, so a changed rule shows only after a switch of the security context. Some rules fill
 * in result arguments, while others write named outputs into a context, which giveOutputs does for
 * them.
 */
#include "platform/component/QAVCreateClassInstance.h"
#include "tests/dictionary/knowledge/KnowledgeFixture.h"

namespace knowledge_tests {
namespace {

using Rules = QAVBRUtilities;

QAVKnowledgeHost& host() { return QAVKnowledgeHost::current(); }

// P has to come first because the other two packages use it. A failed ASSERT leaves only this
// function, so the calling test would carry on with a partial model.
void loadDeployedModel() {
  ASSERT_EQ(loadText("P", R"(<Class Name="Part"/><Class Name="Screw" SuperName="Part"/><Class Name="PLMDataSetup"/>
                             <Class Name="Made" JyrNew_InstanciationMethod="Maker"/><PathType Name="Way"/>)",
                     kTop),
            S_OK);
  ASSERT_EQ(loadText("Ours", R"(<CustomerExtension Name="C1" ScopeNames="Part"/>)",
                     R"(ModelerType="Specialization" UseNames="P")"),
            S_OK);
  // D1 is not automatic, while A0 and A1 are. Screw inherits from Part and therefore gets its own
  // A1 as well as Part's A0.
  ASSERT_EQ(loadText("Site", R"(<Extension Name="D1" ScopeNames="Part"/>
                                <Extension Name="A0" ScopeNames="Part;Way" AutomaticAssociation="Yes"/>
                                <Extension Name="A1" ScopeNames="Screw" AutomaticAssociation="Yes"/>)",
                     R"(ModelerType="Deployment" UseNames="P")"),
            S_OK);
}

// The single output is overwritten, the list output is appended to, one string object per name.
// Both outputs must already exist in the context.
void giveOutputs(QAVIDynamicAttributes& context, const char* nameOutput, const QAVUnicodeString& name,
                 const char* listOutput, std::initializer_list<const char*> names) {
  context.GetValue(nameOutput)->Valuate(name);
  for (const char* item : names) {
    context.GetValue(listOutput)->AddItem(QAVHwoGlobalFunctions::GetVolatileFactory()->CreateString("", item));
  }
}

TEST(BusinessRules, PoliciesAreKeptUntilTheSecurityContextChanges) {
  Site().run([] {
    loadDeployedModel();
    int runs = 0;
    // Succeeds on the first run and refuses on later ones, so an unwanted second run shows at once
    // as a changed status.
    host().policyRule = [&](const QAVIType_var& type, auto&, QAVPolicies& policies, QAVRef<QAVInputError>& error) {
      if (++runs == 1) {
        policies = {type->Name() + "Policy", {"Draft", "Final"}};
        return S_OK;
      }
      error = QAVMakeRef<QAVInputError>("NoRole", "Rules");
      return E_ACCESSDENIED;
    };
    QAVUnicodeString policy;
    QAVListValQAVUnicodeString policies;
    const auto ask = [&] { return business("Part")->RetrievePolicies(policy, policies); };
    EXPECT_EQ(ask(), S_OK);
    // Answered from what the first call kept. Running the rule again would give E_ACCESSDENIED.
    EXPECT_EQ(ask(), S_OK);
    EXPECT_EQ(policy, "PartPolicy");
    EXPECT_THAT(textsOf(policies), ElementsAre("Draft", "Final"));

    QAVJyrInternalSwitchSecurityContext::Switch();
    // The switch drops the kept answer and the rule now refuses. The refusal is kept too: the next
    // call returns E_FAIL without another run, and the rule's own error can still be fetched as
    // the last error.
    EXPECT_EQ(ask(), E_ACCESSDENIED);
    EXPECT_EQ(ask(), E_FAIL);
    const auto raised = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(E_FAIL));
    EXPECT_TRUE(raised && raised->GetMsgId() == "NoRole");

    QAVJyrInternalSwitchSecurityContext::Switch();
    // With this off the rule is not consulted. The call succeeds, empties both outputs, and the
    // count of runs stays at 2.
    host().unifiedExperience = false;
    EXPECT_EQ(ask(), S_OK);
    EXPECT_TRUE(policy.empty() && policies.empty());
    EXPECT_EQ(runs, 2);
  });
}

TEST(BusinessRules, AVaultRuleMayAskItsOwnType) {
  Site site;
  // Turns on the traces in which the detected loop is looked for at the end.
  site.set("HWO_NEWTYPING_TRACES");
  const Outcome outcome = site.run([] {
    loadDeployedModel();
    host().vaultRule = [](const QAVIType_var& type, QAVVaults& vaults, auto&) {
      // Asks for the vaults of the type that is being computed right now. The inner call must
      // return without entering this rule again, or the recursion would not end.
      EXPECT_EQ(QAVITypeExtension_var(type)->RetrieveVaultsForSearch(vaults.forSearch), S_OK);
      // In order: the default vault, the vaults for search and those for creation. Creation
      // therefore yields one vault and search two.
      vaults = {"Main", {"Main", "Archive"}, {"Main"}};
      return S_OK;
    };
    QAVUnicodeString vault;
    QAVListValQAVUnicodeString vaults;
    EXPECT_EQ(business("Part")->RetrieveVaultsForCreation(vault, vaults), S_OK);
    EXPECT_TRUE(vault == "Main" && vaults.Size() == 1);
    business("Part")->RetrieveVaultsForSearch(vaults);
    EXPECT_THAT(textsOf(vaults), ElementsAre("Main", "Archive"));
    // This type is searched in "*", whatever the rule says.
    business("PLMDataSetup")->RetrieveVaultsForSearch(vaults);
    EXPECT_THAT(textsOf(vaults), ElementsAre("*"));
    // The nested computation must undo its trace indentation on the way out, also when it stops at
    // the loop.
    EXPECT_EQ(QAVHwoNTTracesIndent(), "");
  });
  EXPECT_THAT(outcome.output, HasSubstr("[PLMDICO]  > Loop in vault computation\n[PLMDICO]    > For type Part\n"));
}

TEST(BusinessRules, DecideTheExtensionsBesideTheAutomaticOnes) {
  Site().run([] {
    loadDeployedModel();
    QAVIType_var deployment;
    QAVListValQAVIType_var extensions;
    const auto ask = [&] { return business("Screw")->RetrieveExtensions(deployment, extensions); };
    theManager()->ReloadJyrDictionary();
    // No rule is installed yet, which gives S_FALSE and just the automatic extensions, Screw's own
    // before the one inherited from Part.
    EXPECT_EQ(ask(), S_FALSE);
    EXPECT_THAT(typeNames(extensions), ElementsAre("A1", "A0"));

    // The policy reaches the rule, which takes it for the name of the deployment extension.
    const char* policy = "D1";
    host().policyRule = [&](auto&, auto&, QAVPolicies& policies, auto&) {
      policies.defaultPolicy = policy;
      return S_OK;
    };
    host().rules[Rules::BRID_INFRADeploymentExtensionComputation] = [](const QAVIHwoObject& probe, auto& context) {
      EXPECT_EQ(probe.Type()->Name(), "Screw");
      giveOutputs(context, Rules::BRID_INFRADeploymentExtensionComputation_Output_DeploymentExtensionName,
                  probe.GetValue(QAVHwoPLMDefinitions::Attribute_Policy)->AsString(),
                  Rules::BRID_INFRADeploymentExtensionComputation_Output_CustomerExtensionsToAdd,
                  {"C1", "D1", "Part", "?", ""});
      return S_OK;
    };
    EXPECT_EQ(ask(), S_FALSE) << "the earlier answer is kept";
    QAVJyrInternalSwitchSecurityContext::Switch();
    EXPECT_EQ(ask(), S_OK);
    EXPECT_EQ(deployment, published("D1"));
    // Of the five names offered only C1 is added: D1 is already the deployment extension, Part is
    // a class, and the last two name nothing.
    EXPECT_THAT(typeNames(extensions), ElementsAre("A1", "A0", "C1"));

    // C1 is a customer extension, so it is not accepted as the deployment extension and the handle
    // ends up empty. D1 now passes as an additional one, since several are allowed.
    policy = "C1";
    host().severalDeploymentExtensions = true;
    QAVJyrInternalSwitchSecurityContext::Switch();
    EXPECT_EQ(business("Screw")->AddAutomaticDeploymentExtension(published("A1")), S_OK);
    EXPECT_EQ(ask(), S_FALSE);
    EXPECT_FALSE(deployment);
    // A1 appears twice because adding it by hand does not check whether it is already there as an
    // automatic one.
    EXPECT_THAT(typeNames(extensions), ElementsAre("A1", "A1", "A0", "C1", "D1"));

    // Takes A0, A1 and D1 away. They must vanish from the answer even without a switch of the
    // context, leaving C1 from the other package.
    ASSERT_EQ(removePackage("Site"), S_OK);
    ask();
    EXPECT_THAT(typeNames(extensions), ElementsAre("C1"));
    // Without the new typing no extension is given at all, not even the automatic or customer
    // ones.
    host().newTyping = false;
    QAVJyrInternalSwitchSecurityContext::Switch();
    EXPECT_EQ(ask(), S_FALSE);
    EXPECT_THAT(extensions, IsEmpty());
  });
}

TEST(BusinessRules, NameTheDisplayAttributesOnce) {
  Site().run([] {
    ASSERT_EQ(loadText("P", R"(<Class Name="Named"><Simple Name="name" Type="String" Protection="Free"/></Class>
                               <Class Name="Ruled"/><Class Name="Silent"/>)",
                       kTop),
              S_OK);
    QAVListValQAVUnicodeString names;
    // Works before any rule is installed, because the class has an attribute called name.
    EXPECT_EQ(business("Named")->GetAttributeNamesUsedForDisplayName(names), S_OK);
    EXPECT_THAT(textsOf(names), ElementsAre("name"));

    // Gives Ruled a name and other types an empty one. The empty entry in the additional list must
    // be skipped.
    host().rules[Rules::BRID_INFRALogicalNameAttribute] = [](const QAVIHwoObject& probe, auto& context) {
      giveOutputs(context, Rules::BRID_INFRALogicalNameAttribute_Output_AttributeName,
                  probe.Type()->Name() == "Ruled" ? "title" : "",
                  Rules::BRID_INFRALogicalNameAttribute_Output_AdditionalAttributes, {"", "revision"});
      return S_OK;
    };
    EXPECT_EQ(business("Ruled")->GetAttributeNamesUsedForDisplayName(names), S_OK);
    // An empty name from the rule is a failure, but it is reported only once: the second call
    // returns S_OK. Neither call touches the list, which still holds the answer for Ruled.
    EXPECT_EQ(business("Silent")->GetAttributeNamesUsedForDisplayName(names), E_FAIL);
    EXPECT_EQ(business("Silent")->GetAttributeNamesUsedForDisplayName(names), S_OK);
    EXPECT_THAT(textsOf(names), ElementsAre("title", "revision"));
  });
}

/// Creates in full only.
class Maker : public QAVIDelegateInstanciation {
  QAV_DECLARE_CLASS(Maker, QAVIDelegateInstanciation);

  unsigned char SupportsIncrementalCreation(const QAVUnicodeString&) const override { return false; }
  unsigned char SupportsFullCreation(const QAVUnicodeString&) const override { return true; }
  HRESULT Instanciate(const QAVIHwoObject_var&, const QAVUnicodeString& name, const QAVUnicodeString& typeName,
                      QAVIHwoObject_var& object, const QAVInstanciationContext*) override {
    object = QAVHwoGlobalFunctions::GetVolatileExpressionFactory()->CreateVolatileObject(
        name, published(typeName.c_str()), {});
    return S_OK;
  }
};

TEST(Instantiation, GoesThroughTheHostsDelegate) {
  Site().run([] {
    loadDeployedModel();
    // Part names no instantiation method, so it does not offer the creation interface.
    EXPECT_FALSE(QAVIInstanciation_var(published("Part")));
    QAVIHwoObject_var object;
    const auto create = [&](const char* type, QAVInstanciationContext::Mode mode) {
      const QAVInstanciationContext context(mode);
      const QAVIInstanciation_var creator = published(type);
      return creator ? creator->InstanciateObject(nullptr, "new", object, &context, "") : E_NOINTERFACE;
    };
    using enum QAVInstanciationContext::Mode;
    // The model names Maker as the method, but no class is registered under that name yet.
    EXPECT_EQ(create("Made", Full), E_FAIL);

    QAVRegisterClass<Maker>();
    // D1 and C1 name no method of their own. Their creation goes to the delegate registered under
    // this name.
    QAVRegisterClass("QAVKBEDelegateCustomerExtension", []() -> QAVBaseUnknown* { return new Maker; });
    ASSERT_EQ(create("Made", Incremental), S_OK) << "only an extension's mode is checked";
    EXPECT_EQ(object->Type(), published("Made"));
    // For an extension the delegate is asked first. Maker does not support incremental creation,
    // so the mode is rejected as an invalid argument.
    EXPECT_EQ(create("D1", Incremental), E_INVALIDARG);
    EXPECT_EQ(create("D1", Full), S_OK);
    EXPECT_EQ(create("C1", Full), S_OK);
  });
}

}  // namespace
}  // namespace knowledge_tests
