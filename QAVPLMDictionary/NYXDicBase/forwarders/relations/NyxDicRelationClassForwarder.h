#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicGenericClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"

/// Passes the operations of WEMIDicRelationClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicRelationClassForwarder : public NyxDicGenericClassForwarder<Interface, Impl> {
 public:
  HRESULT GetSubClauses(QAVListValWEMIDicSubClause_var& subClauses, unsigned char withInherited) const override {
    NYX_FORWARD(GetSubClauses(subClauses, withInherited));
  }
  HRESULT GetSubClauseNameList(QAVListValQAVUnicodeString& names, unsigned char withInherited) const override {
    NYX_FORWARD(GetSubClauseNameList(names, withInherited));
  }
  HRESULT GetSuperRelationClasses(QAVListValWEMIDicRelationClass_var& superClasses) override {
    NYX_FORWARD(GetSuperRelationClasses(superClasses));
  }
  HRESULT SetSuperRelationClass(const WEMIDicRelationClass* superClass) override {
    NYX_FORWARD(SetSuperRelationClass(superClass));
  }
  HRESULT CreateSubRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                WEMIDicSubRelationship** created) override {
    NYX_FORWARD(CreateSubRelationship(name, uuid, created));
  }
  HRESULT GetSuperRelationClass(WEMIDicRelationClass_var& superClass) const override {
    NYX_FORWARD(GetSuperRelationClass(superClass));
  }
  HRESULT GetSuperRelationClass(WEMIDicRelationClass** superClass) const override {
    NYX_FORWARD(GetSuperRelationClass(superClass));
  }
  HRESULT GetSubClauseList(QAVListPtrIUnknown* subClauses) const override { NYX_FORWARD(GetSubClauseList(subClauses)); }
  HRESULT GetMaturityAttributeName(QAVString& name) override { NYX_FORWARD(GetMaturityAttributeName(name)); }
  HRESULT GetRevisionAttributeName(QAVString& name) override { NYX_FORWARD(GetRevisionAttributeName(name)); }
  HRESULT GetMajorRevisionAttributeName(QAVString& name) override { NYX_FORWARD(GetMajorRevisionAttributeName(name)); }
  HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    NYX_FORWARD(GetSubRelationshipByName(name, found));
  }
  HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    NYX_FORWARD(GetAllSubRelationships(paths, withInherited));
  }
  HRESULT GetClassListBySubClause(const QAVUnicodeString& subClauseName, QAVListValWEMIDicClass_var& classes) override {
    NYX_FORWARD(GetClassListBySubClause(subClauseName, classes));
  }
  HRESULT GetMaskList(QAVListPtrIUnknown* masks) const override { NYX_FORWARD(GetMaskList(masks)); }
  HRESULT GetElementList(QAVListPtrIUnknown* elements, unsigned char all, WEMDicTYPE kind) const override {
    NYX_FORWARD(GetElementList(elements, all, kind));
  }
  HRESULT GetPersistentName(QAVString& name) override { NYX_FORWARD(GetPersistentName(name)); }
};
