#pragma once

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/types/QAVITypeExtension.h"

/// Passes the operations of QAVITypeExtension on to an implementation object.
template <class Interface, class Impl>
class NyxDicTypeExtensionForwarder : public QAVForwarder<Interface, Impl> {
 public:
  QAVHwoTypeQualification::Nature GetNature() const override { return this->impl().GetNature(); }
  HRESULT SetNature(QAVHwoTypeQualification::Nature nature) override { return this->impl().SetNature(nature); }
  QAVHwoTypeQualification::Origin GetOrigin() const override { return this->impl().GetOrigin(); }
  HRESULT SetOrigin(QAVHwoTypeQualification::Origin origin) override { return this->impl().SetOrigin(origin); }
  QAVHwoTypeQualification::Location GetLocation() const override { return this->impl().GetLocation(); }
  HRESULT SetLocation(QAVHwoTypeQualification::Location location) override {
    return this->impl().SetLocation(location);
  }
  unsigned char GetExtensibilityStatus() override { return this->impl().GetExtensibilityStatus(); }
  HRESULT SetExtensibilityStatus(unsigned char status) override { return this->impl().SetExtensibilityStatus(status); }
  unsigned char GetDerivabilityStatus() const override { return this->impl().GetDerivabilityStatus(); }
  HRESULT SetDerivabilityStatus(unsigned char status) override { return this->impl().SetDerivabilityStatus(status); }
  unsigned char SupportsDeploymentStatus() const override { return this->impl().SupportsDeploymentStatus(); }
  HRESULT SetSupportsDeploymentStatus(unsigned char status) override {
    return this->impl().SetSupportsDeploymentStatus(status);
  }
  unsigned char GetSearchableStatus() override { return this->impl().GetSearchableStatus(); }
  HRESULT SetSearchableStatus(unsigned char status) override { return this->impl().SetSearchableStatus(status); }
  unsigned char GetAbstractStatus() const override { return this->impl().GetAbstractStatus(); }
  HRESULT SetAbstractStatus(unsigned char status) override { return this->impl().SetAbstractStatus(status); }
  HRESULT GetCoreType(QAVHwoCoreTypeServices::HwoCoreType& type) const override {
    return this->impl().GetCoreType(type);
  }
  HRESULT SetCoreType(QAVHwoCoreTypeServices::HwoCoreType type) override { return this->impl().SetCoreType(type); }
  unsigned char IsShownInUI() const override { return this->impl().IsShownInUI(); }
  unsigned char IsShownInKnowledgeDictionary() const override { return this->impl().IsShownInKnowledgeDictionary(); }
  HRESULT GetIconName(QAVUnicodeString& name, unsigned char withInheritance) override {
    return this->impl().GetIconName(name, withInheritance);
  }
  HRESULT SetIconName(const QAVUnicodeString& name) override { return this->impl().SetIconName(name); }
  HRESULT GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names) override {
    return this->impl().GetAttributeNamesUsedForDisplayName(names);
  }
  HRESULT GetNLSName(const QAVUnicodeString& attributeName, QAVUnicodeString& label) override {
    return this->impl().GetNLSName(attributeName, label);
  }
  HRESULT TranslateValues(const QAVAttributeInfos& attribute, const QAVListValQAVUnicodeString& values,
                          QAVListValQAVUnicodeString& labels) override {
    return this->impl().TranslateValues(attribute, values, labels);
  }
  HRESULT FindPropertyByName(const QAVUnicodeString& name, QAVUnicodeString& value) override {
    return this->impl().FindPropertyByName(name, value);
  }
  HRESULT FindPropertyByNameWithInheritance(const QAVUnicodeString& name, QAVUnicodeString& value) override {
    return this->impl().FindPropertyByNameWithInheritance(name, value);
  }
  HRESULT SetProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) override {
    return this->impl().SetProperty(name, value);
  }
  QAVListValQAVBaseUnknown_var ListProperties() override { return this->impl().ListProperties(); }
  HRESULT FindByNameAndExactType(const QAVUnicodeString& name, QAVAttributeInfos*& found,
                                 QAVIAttributesDescription_var& exactType) override {
    return this->impl().FindByNameAndExactType(name, found, exactType);
  }
  HRESULT RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies) override {
    return this->impl().RetrievePolicies(defaultPolicy, policies);
  }
  HRESULT RetrieveVaultsForCreation(QAVUnicodeString& defaultVault, QAVListValQAVUnicodeString& vaults) override {
    return this->impl().RetrieveVaultsForCreation(defaultVault, vaults);
  }
  HRESULT RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults) override {
    return this->impl().RetrieveVaultsForSearch(vaults);
  }
  HRESULT RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions) override {
    return this->impl().RetrieveExtensions(deploymentExtension, extensions);
  }
  HRESULT AddAutomaticDeploymentExtension(const QAVIType_var& extension) override {
    return this->impl().AddAutomaticDeploymentExtension(extension);
  }
  HRESULT ListAutomaticDeploymentExtensions(QAVListValQAVIType_var& extensions) override {
    return this->impl().ListAutomaticDeploymentExtensions(extensions);
  }
  HRESULT ScopesOfAnExtension(QAVListValQAVIType_var& types) override {
    return this->impl().ScopesOfAnExtension(types);
  }
  QAVIDelegateInstanciation_var GetInstanciationFactory() override { return this->impl().GetInstanciationFactory(); }
};
