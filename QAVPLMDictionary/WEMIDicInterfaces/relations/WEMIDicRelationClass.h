#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"

/// A type of connections between objects. Its sub clauses describe the two ends.
class WEMIDicRelationClass : public WEMIDicGenericClass {
  QAV_DECLARE_INTERFACE(WEMIDicRelationClass, WEMIDicGenericClass, "{682A720E-3DEF-41A3-B816-67D4087CABC6}");

  /// Appends the sub clauses, the class's own first.
  virtual HRESULT GetSubClauses(QAVListValWEMIDicSubClause_var& subClauses, unsigned char withInherited) const = 0;
  /// The names of the sub clauses.
  virtual HRESULT GetSubClauseNameList(QAVListValQAVUnicodeString& names, unsigned char withInherited) const = 0;
  /// The super relation classes, nearest first.
  virtual HRESULT GetSuperRelationClasses(QAVListValWEMIDicRelationClass_var& superClasses) = 0;
  /// Makes the relation class derive from another.
  virtual HRESULT SetSuperRelationClass(const WEMIDicRelationClass* superClass) = 0;
  /// Makes a path.
  virtual HRESULT CreateSubRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                        WEMIDicSubRelationship** created) = 0;
  /// The super relation class.
  virtual HRESULT GetSuperRelationClass(WEMIDicRelationClass_var& superClass) const = 0;
  /// The same, into a pointer.
  virtual HRESULT GetSuperRelationClass(WEMIDicRelationClass** superClass) const = 0;
  /// The relation class's own sub clauses.
  virtual HRESULT GetSubClauseList(QAVListPtrIUnknown* subClauses) const = 0;
  /// The attribute that holds the maturity; E_FAIL when there is none.
  virtual HRESULT GetMaturityAttributeName(QAVString& name) = 0;
  /// The attribute that holds the revision; E_FAIL when there is none.
  virtual HRESULT GetRevisionAttributeName(QAVString& name) = 0;
  /// The attribute that holds the major revision; E_FAIL when there is none.
  virtual HRESULT GetMajorRevisionAttributeName(QAVString& name) = 0;
  /// The path of that name.
  virtual HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) = 0;
  /// Appends the relation class's paths.
  virtual HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) = 0;
  /// The classes that one end may connect.
  virtual HRESULT GetClassListBySubClause(const QAVUnicodeString& subClauseName,
                                          QAVListValWEMIDicClass_var& classes) = 0;
  /// The relation class's masks.
  virtual HRESULT GetMaskList(QAVListPtrIUnknown* masks) const = 0;
  /// The members of one kind, or of every kind for WEMDicUNDEF.
  virtual HRESULT GetElementList(QAVListPtrIUnknown* elements, unsigned char all, WEMDicTYPE kind) const = 0;
  /// The name under which connections are stored; S_FALSE when an optional prefix was left out.
  virtual HRESULT GetPersistentName(QAVString& name) = 0;
};

inline constexpr const IID& IID_WEMIDicRelationClass = WEMIDicRelationClass::interfaceId;
