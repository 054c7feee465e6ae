#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"

/// A type of objects. An extension answers this interface too, unless DICO_ISOLATE_EXTENSION is set; what only a
/// class can have, such as an identifier set or a relationship, then fails.
class WEMIDicClass : public WEMIDicGenericClass {
  QAV_DECLARE_INTERFACE(WEMIDicClass, WEMIDicGenericClass, "{8A459EC8-832A-0000-0280-030BF0000000}");

  /// The relation class that instantiates this class; the handle must be empty.
  virtual HRESULT GetCreateInstanceRelationClass(WEMIDicRelationClass_var& found) = 0;
  /// The class that instantiates this class; the handle must be empty. S_FALSE when there is none.
  virtual HRESULT GetCreateInstanceClass(WEMIDicClass_var& found) = 0;
  /// Whether the class is one of the core types.
  virtual HRESULT GetRIDIzozType(unsigned char* isCoreType) = 0;
  /// The reference class of an instance class; S_FALSE when there is none.
  virtual HRESULT GetReference(WEMIDicClass** reference) = 0;
  /// Whether other modelers may derive from the class.
  virtual HRESULT GetOBRDerivable(WEMDicOBRDERIVABLE* derivable) = 0;
  /// Whether the class is an instance class.
  virtual HRESULT GetInstance(unsigned char* isInstance) = 0;
  /// Whether the class itself has the property "CBP"; E_FAIL for an extension.
  virtual HRESULT IsCBP(unsigned char& isCBP) const = 0;
  /// Whether the class has an identifier set.
  virtual HRESULT HasIdentifierSet(unsigned char* hasSet) = 0;
  /// The attributes of the identifier set.
  virtual HRESULT GetIdentifierSetAttributes(QAVListValWEMIDicSimple_var& simples) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetIdentifierSetAttributes(QAVListPtrIUnknown* simples) = 0;
  /// The identifier set.
  virtual HRESULT GetIdentifierSet(WEMIDicIdentifierSet** set) const = 0;
  /// The identifier sets of the super classes, then the class's own.
  virtual HRESULT GetIdentifierSets(QAVListPtrIUnknown* sets) = 0;
  /// Whether the class is a structured connection.
  virtual unsigned char IsStructuredConnection() = 0;
  /// Says whether the class is an instance class.
  virtual HRESULT SetInstance(unsigned char isInstance) = 0;
  /// Not supported: always E_FAIL.
  virtual HRESULT RemoveElement(const QAVString* name) = 0;
  /// Always E_NOTIMPL: the core type follows from the super classes.
  virtual HRESULT SetRIDIzozType(unsigned char isCoreType) = 0;
  /// Says whether other modelers may derive from the class.
  virtual HRESULT SetOBRDerivable(WEMDicOBRDERIVABLE derivable) = 0;
  /// Makes a volatile attribute.
  virtual HRESULT CreateVolatile(const QAVString* name, const QAVDbBinary* uuid, WEMIDicVolatile** created) = 0;
  /// Makes a relationship attribute.
  virtual HRESULT CreateRelationship(const QAVString* name, const QAVDbBinary* uuid, WEMIDicRelationship** created) = 0;
  /// Says whether the class is abstract.
  virtual HRESULT SetAbstract(unsigned char isAbstract) = 0;
  /// Makes the class derive from another.
  virtual HRESULT SetSuperClass(const WEMIDicClass* superClass) = 0;
  /// Sets the reference class of an instance class.
  virtual HRESULT SetReference(const WEMIDicClass* reference) = 0;
  /// Says how far customers may use the class.
  virtual HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) = 0;
  /// Makes the identifier set.
  virtual HRESULT CreateIdentifierSet(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicIdentifierSet** created) = 0;
  /// Not supported: always E_FAIL.
  virtual HRESULT RemoveIdentifierSet() = 0;
  /// The attribute that holds the maturity; E_FAIL when there is none.
  virtual HRESULT GetMaturityAttributeName(QAVString& name) = 0;
  /// The attribute that holds the major revision; E_FAIL when there is none.
  virtual HRESULT GetMajorRevisionAttributeName(QAVString& name) = 0;
  /// The super class, when it is a relation class.
  virtual HRESULT GetSuperClassAsRelation(WEMIDicRelationClass_var& superClass) const = 0;
  /// The super class; S_FALSE when there is none.
  virtual HRESULT GetSuperClass(WEMIDicClass_var& superClass) = 0;
  /// The same, into a pointer.
  virtual HRESULT GetSuperClass(WEMIDicClass** superClass) = 0;
  /// The path of that name.
  virtual HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) = 0;
  /// The same as GetSubRelationships.
  virtual HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) = 0;
  /// Appends the class's paths.
  virtual HRESULT GetSubRelationships(QAVListValWEMIDicSubRelationship_var& paths, unsigned char withInherited) = 0;
  /// The same, as a list of pointers.
  virtual HRESULT GetSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) = 0;
  /// Whether the class is abstract.
  virtual HRESULT GetAbstract(unsigned char* isAbstract) = 0;
  /// The same as IsDisciplineAuthorized.
  virtual HRESULT IsDisciplineAuhtorized(const QAVString& discipline, unsigned char unused,
                                         unsigned char& authorized) = 0;
  /// Obsolete: always E_FAIL.
  virtual HRESULT GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) = 0;
  /// Obsolete: leaves the list as it is.
  virtual HRESULT GetListOfSecuredElement(QAVListPtrIUnknown& elements, unsigned char withInherited) = 0;
  /// True for a class, false for an extension.
  virtual HRESULT GetExtensible(unsigned char* extensible) = 0;
  /// The procedure bound to a type of method.
  virtual HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) = 0;
  /// The attribute that holds the revision; E_FAIL when there is none.
  virtual HRESULT GetRevisionAttributeName(QAVString& name) = 0;
  /// Appends the class's own attributes of one kind, or of every kind for WEMDicUNDEF.
  virtual HRESULT GetClassElements(QAVListPtrIUnknown* elements, WEMDicTYPE kind) = 0;
  /// Appends the attributes, own and inherited.
  virtual HRESULT GetAllElements(QAVListPtrIUnknown* elements) = 0;
  /// The attribute of that name, own or inherited; `*element` must be null.
  virtual HRESULT GetElement(const QAVString* name, WEMIDicElement** element) = 0;
  /// The class's own attribute or volatile attribute of that name.
  virtual HRESULT GetClassElement(const QAVString* name, WEMIDicElement** element) = 0;
  /// Whether the property "lowobjectcount", own or inherited, is "Yes".
  virtual unsigned char IsLowObjectCount() = 0;
  /// The class's own "PublicResourceURI"; S_FALSE when it has none.
  virtual HRESULT GetPublicResourceURI(QAVUnicodeString& uri) const = 0;
};

inline constexpr const IID& IID_WEMIDicClass = WEMIDicClass::interfaceId;
