#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"
#include "platform/knowledge/types/QAVHwoCoreTypeServices.h"
#include "platform/knowledge/types/QAVHwoTypeQualification.h"

/// What a business type tells beyond its place in the tree of types. A type that takes its statuses from elsewhere
/// answers `E_NOTIMPL` to their setters.
class QAVITypeExtension : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVITypeExtension, QAVBaseUnknown, "{CFC811AC-4A9F-44B2-AB99-6826BA14F2DA}");

  // Qualification and statuses

  virtual QAVHwoTypeQualification::Nature GetNature() const = 0;
  virtual HRESULT SetNature(QAVHwoTypeQualification::Nature nature) = 0;
  virtual QAVHwoTypeQualification::Origin GetOrigin() const = 0;
  virtual HRESULT SetOrigin(QAVHwoTypeQualification::Origin origin) = 0;
  virtual QAVHwoTypeQualification::Location GetLocation() const = 0;
  virtual HRESULT SetLocation(QAVHwoTypeQualification::Location location) = 0;
  virtual unsigned char GetExtensibilityStatus() = 0;
  virtual HRESULT SetExtensibilityStatus(unsigned char status) = 0;
  virtual unsigned char GetDerivabilityStatus() const = 0;
  virtual HRESULT SetDerivabilityStatus(unsigned char status) = 0;
  virtual unsigned char SupportsDeploymentStatus() const = 0;
  virtual HRESULT SetSupportsDeploymentStatus(unsigned char status) = 0;
  virtual unsigned char GetSearchableStatus() = 0;
  virtual HRESULT SetSearchableStatus(unsigned char status) = 0;
  virtual unsigned char GetAbstractStatus() const = 0;
  virtual HRESULT SetAbstractStatus(unsigned char status) = 0;
  virtual HRESULT GetCoreType(QAVHwoCoreTypeServices::HwoCoreType& type) const = 0;
  virtual HRESULT SetCoreType(QAVHwoCoreTypeServices::HwoCoreType type) = 0;
  virtual unsigned char IsShownInUI() const = 0;
  virtual unsigned char IsShownInKnowledgeDictionary() const = 0;

  // What users see

  /// `S_FALSE` when there is none.
  virtual HRESULT GetIconName(QAVUnicodeString& name, unsigned char withInheritance) = 0;
  virtual HRESULT SetIconName(const QAVUnicodeString& name) = 0;
  /// The attributes whose values make up the displayed name of an object.
  virtual HRESULT GetAttributeNamesUsedForDisplayName(QAVListValQAVUnicodeString& names) = 0;
  /// The label of an attribute; its name, with `S_FALSE`, when it has none.
  virtual HRESULT GetNLSName(const QAVUnicodeString& attributeName, QAVUnicodeString& label) = 0;
  /// The labels of authorized values; `S_FALSE` at the first value that has none.
  virtual HRESULT TranslateValues(const QAVAttributeInfos& attribute, const QAVListValQAVUnicodeString& values,
                                  QAVListValQAVUnicodeString& labels) = 0;

  // Properties and attributes

  /// Both answer `S_FALSE` and the empty text for a miss.
  virtual HRESULT FindPropertyByName(const QAVUnicodeString& name, QAVUnicodeString& value) = 0;
  virtual HRESULT FindPropertyByNameWithInheritance(const QAVUnicodeString& name, QAVUnicodeString& value) = 0;
  /// `S_FALSE`, and the value stays, when the type has the property already.
  virtual HRESULT SetProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) = 0;
  /// One text parameter for each property.
  virtual QAVListValQAVBaseUnknown_var ListProperties() = 0;
  /// As `QAVIAttributesDescription::FindByName`, and gives the type that has the attribute.
  virtual HRESULT FindByNameAndExactType(const QAVUnicodeString& name, QAVAttributeInfos*& found,
                                         QAVIAttributesDescription_var& exactType) = 0;

  // Creating objects

  virtual HRESULT RetrievePolicies(QAVUnicodeString& defaultPolicy, QAVListValQAVUnicodeString& policies) = 0;
  virtual HRESULT RetrieveVaultsForCreation(QAVUnicodeString& defaultVault, QAVListValQAVUnicodeString& vaults) = 0;
  /// The single entry "*" means every vault.
  virtual HRESULT RetrieveVaultsForSearch(QAVListValQAVUnicodeString& vaults) = 0;
  /// The extensions that a new object gets: the automatic ones come first in the list.
  virtual HRESULT RetrieveExtensions(QAVIType_var& deploymentExtension, QAVListValQAVIType_var& extensions) = 0;
  virtual HRESULT AddAutomaticDeploymentExtension(const QAVIType_var& extension) = 0;
  /// Appends the type's own, then those of the types above it.
  virtual HRESULT ListAutomaticDeploymentExtensions(QAVListValQAVIType_var& extensions) = 0;
  /// The types that an extension applies to; `E_INVALIDARG` on any other type.
  virtual HRESULT ScopesOfAnExtension(QAVListValQAVIType_var& types) = 0;
  /// Empty for a type without instantiation method.
  virtual QAVIDelegateInstanciation_var GetInstanciationFactory() = 0;
};
