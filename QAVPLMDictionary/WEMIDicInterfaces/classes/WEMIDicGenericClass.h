#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicWithAttributes.h"

/// What classes, extensions and relation classes have in common.
class WEMIDicGenericClass : public WEMIDicWithAttributes {
  QAV_DECLARE_INTERFACE(WEMIDicGenericClass, WEMIDicWithAttributes, "{69712834-C6DB-45A8-B26F-FC85F5B7240C}");

  /// Whether customers may extend the class; inherited unless declared.
  virtual unsigned char IsCustomerExtensible() = 0;
  /// Whether customers may specialize the class.
  virtual unsigned char IsSpecializable() const = 0;
  /// Whether the class stands for a discipline.
  virtual unsigned char IsDiscipline() const = 0;
  /// Whether the class lies in a specialization package.
  virtual unsigned char IsSpecialization() const = 0;

  // Members

  /// The volatile attribute of that name.
  virtual HRESULT GetVolatile(const QAVUnicodeString& name, WEMIDicVolatile_var& found) = 0;
  /// Appends the volatile attributes.
  virtual HRESULT GetVolatiles(QAVListPtrIUnknown* volatiles, unsigned char withInherited) = 0;
  /// The same, as a list of handles.
  virtual HRESULT GetVolatiles(QAVListValWEMIDicVolatile_var& volatiles, unsigned char withInherited) = 0;
  /// Appends the simple and the volatile attributes.
  virtual HRESULT GetSimplesAndVolatiles(QAVListValWEMIDicElement_var& attributes, unsigned char withInherited) = 0;
  /// The simple or volatile attribute of that name.
  virtual HRESULT GetSimpleOrVolatile(const QAVUnicodeString& name, WEMIDicElement_var& found) = 0;
  /// The path of that name.
  virtual HRESULT GetSubRelationship(const QAVUnicodeString& name, WEMIDicSubRelationship_var& found) = 0;
  /// Appends the class's paths.
  virtual HRESULT GetLocalSubRelationships(QAVListValWEMIDicSubRelationship_var& paths,
                                           unsigned char withInherited) = 0;
  /// Appends the unique keys, the inherited ones too unless `ownOnly`.
  virtual HRESULT GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) = 0;
  /// Appends the extensions that apply to the class; S_FALSE when the list stays empty.
  virtual HRESULT GetExtensions(QAVListValWEMIDicExtension_var& extensions) const = 0;

  // Methods

  /// The procedure bound to a usage of the method type "ExportScope".
  virtual HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) = 0;
  /// The procedure bound to a usage of one type of method.
  virtual HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                             WEMIDicProcedure** procedure) = 0;
  /// Whether the class has a method of that type.
  virtual HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) = 0;

  // Masks

  /// Builds the mask that serves operations without one of their own.
  virtual HRESULT BuildDefaultMask() = 0;
  /// The mask of an operation; the default mask and S_FALSE when it has none.
  virtual HRESULT GetMaskForOperation(const QAVUnicodeString& operation, WEMIDicMask** mask) = 0;
  /// Whether an operation has a mask of its own.
  virtual HRESULT HasMaskForOperation(const QAVUnicodeString& operation, unsigned char& hasMask) = 0;
  /// The attributes that an operation names.
  virtual HRESULT getAttributesForOperation(const QAVString& operation, QAVListPtrIUnknown* attributes) = 0;
  /// Replaces the list's content with the class's masks.
  virtual HRESULT GetMasks(QAVListPtrIUnknown* masks) = 0;

  // Declaration

  /// Whether the class lies in a customization package.
  virtual unsigned char IsCusto() const = 0;
  /// Whether other modelers may derive from the class.
  virtual unsigned char IsOBRDerivable() const = 0;
  /// The name of the core type that the class descends from; E_FAIL when there is none.
  virtual HRESULT GetRIDIzozTypeName(QAVUnicodeString& name) = 0;
  /// The level of exposure to business rules; S_FALSE in core and abstract packages.
  virtual HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) = 0;
  /// Whether objects of the class may belong to a discipline.
  virtual HRESULT IsDisciplineAuthorized(const QAVUnicodeString& discipline, unsigned char& authorized) = 0;
  /// Appends the super classes, nearest first.
  virtual HRESULT GetSuperClasses(QAVListPtrIUnknown* classes) = 0;
  /// The same, as a list of handles.
  virtual HRESULT GetSuperClasses(QAVListValWEMIDicClass_var& classes) = 0;
  /// Sets the level of exposure to business rules.
  virtual HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) = 0;
  /// Makes a simple attribute; E_FAIL when the class declares that name already.
  virtual HRESULT CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) = 0;

  // System attributes, own or inherited; E_FAIL when the class has none in that role

  /// The attribute that holds the time of the last change.
  virtual HRESULT GetModifiedAttributeName(QAVString& name) = 0;
  /// The attribute that holds the organization.
  virtual HRESULT GetOrganizationAttributeName(QAVString& name) = 0;
  /// The attribute that holds the time of creation.
  virtual HRESULT GetOriginatedAttributeName(QAVString& name) = 0;
  /// The attribute that holds the owner.
  virtual HRESULT GetOwnerAttributeName(QAVString& name) = 0;
  /// The attribute that holds the project.
  virtual HRESULT GetProjectAttributeName(QAVString& name) = 0;
  /// The attribute that tells whether the object is reserved.
  virtual HRESULT GetReservedAttributeName(QAVString& name) = 0;
  /// The attribute that tells who reserved the object.
  virtual HRESULT GetReservedByAttributeName(QAVString& name) = 0;

  // Other forms

  /// The class that this one derives from, of whatever sort.
  virtual HRESULT GetSuperGenericClass(WEMIDicGenericClass_var& superClass) const = 0;
  /// The same as GetMaskForOperation.
  virtual HRESULT GetMask(const QAVUnicodeString& operation, WEMIDicMask** mask) = 0;
  /// The same, for a name given by pointer.
  virtual HRESULT GetMask(const QAVUnicodeString* operation, WEMIDicMask** mask) = 0;
  /// The same as HasMaskForOperation.
  virtual HRESULT HasMask(const QAVUnicodeString& operation, unsigned char* hasMask) = 0;
  /// The same, for a name given by pointer.
  virtual HRESULT HasMask(const QAVUnicodeString* operation, unsigned char* hasMask) = 0;
  /// Appends the direct sub classes.
  virtual HRESULT GetSubClasses(QAVListValWEMIDicClass_var& classes) const = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetSubClasses(QAVListPtrIUnknown* classes) = 0;
};

inline constexpr const IID& IID_WEMIDicGenericClass = WEMIDicGenericClass::interfaceId;
