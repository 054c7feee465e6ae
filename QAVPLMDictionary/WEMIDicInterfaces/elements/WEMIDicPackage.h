#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/system/QAVDbBinary.h"

/// The unit of loading, of dependency and of publication: one file's worth of elements.
class WEMIDicPackage : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicPackage, QAVBaseUnknown, "{8A457372-9FB3-0000-0280-030BF0000000}");

  // Declaration

  /// Always WEMDicPACKAGE.
  virtual WEMDicTYPE Type() = 0;
  /// The package's name.
  virtual HRESULT GetName(QAVString* name) const = 0;
  /// The translated label.
  virtual HRESULT GetNLSValue(QAVUnicodeString& label) = 0;
  /// The key of the label in the package's message catalogue.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag) const = 0;
  /// The clients that the package is meant for.
  virtual WEMDicARCHITECTURE GetTargetArchitecture() = 0;
  /// The release level that the package declares.
  virtual HRESULT GetVersionReleaseLevel(QAVUnicodeString* level) = 0;
  /// The modeler type: "Core", "Abstract", "Top", "Custo" and so on.
  virtual HRESULT GetModelerType(QAVUnicodeString& type) = 0;
  /// The same, through a pointer.
  virtual HRESULT GetModelerType(QAVUnicodeString* type) = 0;
  /// The name of the package's modeler.
  virtual HRESULT GetModelerName(QAVUnicodeString& name) = 0;
  /// The same, through a pointer.
  virtual HRESULT GetModelerName(QAVUnicodeString* name) = 0;
  /// The declared "BelongsToModeler"; empty when there is none.
  virtual QAVUnicodeString GetBelongsToModeler() = 0;
  /// Whether customers may use the package; S_FALSE for an unknown purpose.
  virtual HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const = 0;
  /// The value of a property.
  virtual HRESULT getPropertyValue(const QAVUnicodeString& name, QAVUnicodeString& value) const = 0;
  /// All properties, as two parallel lists.
  virtual HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString& names,
                                            QAVListValQAVUnicodeString& values) const = 0;
  /// Sets a property, replacing one of that name.
  virtual HRESULT addProperty(const QAVUnicodeString& name, const QAVUnicodeString& value) = 0;
  /// The XML attributes of the package's tag; `full` adds those that have their default value.
  virtual HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                                   int full) const = 0;

  // Content

  /// The packages that this one uses directly.
  virtual HRESULT GetUsedPackages(QAVListPtrIUnknown* packages) = 0;
  /// The names of the packages that must be loaded before this one.
  virtual HRESULT GetPrereqPackageNames(QAVListValQAVUnicodeString& names) = 0;
  /// The unique key of that name.
  virtual HRESULT GetUniqueKey(const QAVUnicodeString& name, WEMIDicUniqueKey_var& key) = 0;
  /// The function of that name.
  virtual HRESULT GetFunction(const QAVUnicodeString& name, WEMIDicFunction_var& function) const = 0;
  /// The package's classes.
  virtual HRESULT GetClasses(QAVListPtrIUnknown* classes) = 0;
  /// The same, as a list of handles.
  virtual HRESULT GetClasses(QAVListValWEMIDicClass_var& classes) = 0;
  /// The package's extensions.
  virtual HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) = 0;
  /// The package's relation classes.
  virtual HRESULT GetRelationClasses(QAVListValWEMIDicRelationClass_var& relationClasses) = 0;
  /// The package's classes, relation classes and extensions.
  virtual HRESULT GetGenericClasses(QAVListValWEMIDicGenericClass_var& classes) = 0;
  /// The package's path types.
  virtual HRESULT GetPathTypes(QAVListValWEMIDicPathType_var& pathTypes) = 0;
  /// The package's global attributes.
  virtual HRESULT GetGlobalSimples(QAVListValWEMIDicSimple_var& simples) = 0;
  /// The class rule of that name.
  virtual HRESULT GetClassRule(const QAVString& name, WEMIDicClassRule_var& rule) = 0;
  /// The package's functions.
  virtual HRESULT getFunctions(QAVListPtrIUnknown& functions) = 0;
  /// The mark that SetLoadMaskCompleted left.
  virtual HRESULT GetLoadMaskCompleted(int* completed) = 0;
  /// Records that the package's masks are loaded; 0 is stored as -1.
  virtual HRESULT SetLoadMaskCompleted(const int* completed) = 0;

  // Building a package

  /// Derives an extension from an existing one at run time, and publishes it as a type.
  virtual HRESULT CreateCatalogExtension(const QAVUnicodeString& name, const QAVUnicodeString& superName,
                                         const QAVListValQAVAttributeInfos& attributes, QAVIType_var& type) = 0;
  /// Renames the package.
  virtual HRESULT SetName(const QAVString* name) = 0;
  /// Names the modeler; without effect unless NYXDIC_REMEMBER_ModelerName is set.
  virtual HRESULT SetModelerName(const QAVUnicodeString* name) = 0;
  /// Says how far customers may use the package.
  virtual HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) = 0;
  /// Sets the modeler type.
  virtual HRESULT SetModelerType(const QAVUnicodeString* type) = 0;
  /// Sets the release level.
  virtual HRESULT SetVersionReleaseLevel(const QAVUnicodeString* level) = 0;
  /// Makes another package a prerequisite of this one.
  virtual HRESULT AddUsedPackage(const WEMIDicPackage* package) = 0;
  /// Makes a class; E_FAIL when the name is taken.
  virtual HRESULT CreateClass(const QAVString* name, const QAVDbBinary* uuid, WEMIDicClass** created) = 0;
  /// Obsolete: always E_FAIL. For a fresh uuid, give the other form a null one.
  virtual HRESULT CreateClass(const QAVString* name, WEMIDicClass** created) = 0;
  /// Obsolete: always E_FAIL.
  virtual HRESULT CreatePathType(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSubRelationship** created) = 0;
  /// Makes a relation class.
  virtual HRESULT CreateRelationClass(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicRelationClass_var& created) = 0;
  /// Makes an application service.
  virtual HRESULT CreateApplicationService(const QAVString* name, const QAVDbBinary* uuid,
                                           WEMIDicApplicationService** created) = 0;
  /// Makes an extension.
  virtual HRESULT CreateExtension(const QAVString* name, const QAVDbBinary* uuid, WEMIDicExtension** created) = 0;
  /// Makes an interface, a group of services.
  virtual HRESULT CreateInterface(const QAVString* name, const QAVDbBinary* uuid, WEMIDicInterface** created) = 0;
  /// Makes a mask.
  virtual HRESULT CreateMask(const QAVString* name, const QAVDbBinary* uuid, WEMIDicMask** created) = 0;
  /// Not supported: always E_FAIL.
  virtual HRESULT RemoveElement(const QAVString* name) = 0;
  /// Adds a package whose classes this one's extensions may apply to.
  virtual HRESULT AddScopePackage(const WEMIDicPackage* package) = 0;
  /// Makes an attribute mask.
  virtual HRESULT CreateAttributeMask(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicAttributeMask** created) = 0;
  /// Removes the package's masks.
  virtual HRESULT RemoveMasks() = 0;

  // Further content

  /// Withdrawn: warns and answers S_FALSE.
  virtual HRESULT GetAlias(QAVUnicodeString* alias) = 0;
  /// Withdrawn: warns and changes nothing.
  virtual HRESULT SetAlias(const QAVUnicodeString* alias) = 0;
  /// The extension of the package's file.
  virtual HRESULT GetFileExtension(QAVUnicodeString* extension) = 0;
  /// Sets the extension of the package's file.
  virtual HRESULT SetFileExtension(const QAVUnicodeString* extension) = 0;
  /// The packages that AddScopePackage added.
  virtual HRESULT GetScopePackages(QAVListPtrIUnknown* packages) = 0;
  /// The package's semantic relations.
  virtual HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) = 0;
  /// The semantic relation of that name.
  virtual HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) = 0;
  /// The package's interfaces.
  virtual HRESULT GetInterfaces(QAVListPtrIUnknown* interfaces) = 0;
  /// Makes an enumeration.
  virtual HRESULT CreateEnum(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnum** created) = 0;
  /// The function of that name.
  virtual HRESULT getFunction(const QAVString& name, WEMIDicFunction** function) = 0;
  /// The package's comment.
  virtual HRESULT GetComment(WEMIDicComment** comment) = 0;
  /// The element of that name, here or in a package that this one uses directly.
  virtual HRESULT GetElementR(const QAVString* name, WEMIDicElement** element) = 0;
  /// The package's elements of one kind.
  virtual HRESULT GetElements(WEMDicTYPE kind, QAVListPtrIUnknown* elements) = 0;
  /// The package's elements.
  virtual HRESULT GetElements(QAVListPtrIUnknown* elements) = 0;
  /// The elements of the used packages, however deep, then the package's own.
  virtual HRESULT GetAllElements(QAVListPtrIUnknown* elements) = 0;
  /// The package's element of that name; E_FAIL when there is none.
  virtual HRESULT GetElement(const QAVString* name, WEMIDicElement** element) = 0;
  /// The package's uuid.
  virtual HRESULT GetUuid(QAVDbBinary* uuid) const = 0;
  /// The package's comment for programmers.
  virtual HRESULT GetOBRComment(WEMIDicOBRComment** comment) = 0;
  /// Makes the comment for programmers.
  virtual HRESULT CreateOBRComment(WEMIDicOBRComment** created) = 0;
  /// Makes the comment.
  virtual HRESULT CreateComment(WEMIDicComment** created) = 0;
};

inline constexpr const IID& IID_WEMIDicPackage = WEMIDicPackage::interfaceId;
