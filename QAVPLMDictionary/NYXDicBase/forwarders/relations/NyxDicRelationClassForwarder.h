#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicGenericClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"

/// Passes the operations of WEMIDicRelationClass on to an implementation object.
template <class Interface, class Impl>
class NyxDicRelationClassForwarder : public NyxDicGenericClassForwarder<Interface, Impl> {
 public:
  HRESULT GetSubClauses(QAVListValWEMIDicSubClause_var& subClauses, unsigned char withInherited) const override {
    return this->impl().GetSubClauses(subClauses, withInherited);
  }
  HRESULT GetSubClauseNameList(QAVListValQAVUnicodeString& names, unsigned char withInherited) const override {
    return this->impl().GetSubClauseNameList(names, withInherited);
  }
  HRESULT GetSuperRelationClasses(QAVListValWEMIDicRelationClass_var& superClasses) override {
    return this->impl().GetSuperRelationClasses(superClasses);
  }
  HRESULT SetSuperRelationClass(const WEMIDicRelationClass* superClass) override {
    return this->impl().SetSuperRelationClass(superClass);
  }
  HRESULT CreateSubRelationship(const QAVString* name, const QAVDbBinary* uuid,
                                WEMIDicSubRelationship** created) override {
    return this->impl().CreateSubRelationship(name, uuid, created);
  }
  HRESULT GetSuperRelationClass(WEMIDicRelationClass_var& superClass) const override {
    return this->impl().GetSuperRelationClass(superClass);
  }
  HRESULT GetSuperRelationClass(WEMIDicRelationClass** superClass) const override {
    return this->impl().GetSuperRelationClass(superClass);
  }
  HRESULT GetSubClauseList(QAVListPtrIUnknown* subClauses) const override {
    return this->impl().GetSubClauseList(subClauses);
  }
  HRESULT GetMaturityAttributeName(QAVString& name) override { return this->impl().GetMaturityAttributeName(name); }
  HRESULT GetRevisionAttributeName(QAVString& name) override { return this->impl().GetRevisionAttributeName(name); }
  HRESULT GetMajorRevisionAttributeName(QAVString& name) override {
    return this->impl().GetMajorRevisionAttributeName(name);
  }
  HRESULT GetSubRelationshipByName(const QAVUnicodeString& name, WEMIDicSubRelationship** found) override {
    return this->impl().GetSubRelationshipByName(name, found);
  }
  HRESULT GetAllSubRelationships(QAVListPtrIUnknown* paths, unsigned char withInherited) override {
    return this->impl().GetAllSubRelationships(paths, withInherited);
  }
  HRESULT GetClassListBySubClause(const QAVUnicodeString& subClauseName, QAVListValWEMIDicClass_var& classes) override {
    return this->impl().GetClassListBySubClause(subClauseName, classes);
  }
  HRESULT GetMaskList(QAVListPtrIUnknown* masks) const override { return this->impl().GetMaskList(masks); }
  HRESULT GetElementList(QAVListPtrIUnknown* elements, unsigned char all, WEMDicTYPE kind) const override {
    return this->impl().GetElementList(elements, all, kind);
  }
  HRESULT GetPersistentName(QAVString& name) override { return this->impl().GetPersistentName(name); }
};
