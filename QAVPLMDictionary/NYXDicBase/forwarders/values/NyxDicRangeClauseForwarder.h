#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicRangeClause.h"

/// Passes the operations of WEMIDicRangeClause on to an implementation object.
template <class Interface, class Impl>
class NyxDicRangeClauseForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTag(QAVUnicodeString& tag) const override { return this->impl().GetTag(tag); }
  HRESULT GetValue(QAVUnicodeString& value) const override { return this->impl().GetValue(value); }
  HRESULT GetRangeSubClauseList(QAVListPtrIUnknown& subClauses) const override {
    return this->impl().GetRangeSubClauseList(subClauses);
  }
  HRESULT GetProgramName(QAVUnicodeString& name) const override { return this->impl().GetProgramName(name); }
  HRESULT GetProgramArgument(QAVUnicodeString& argument) const override {
    return this->impl().GetProgramArgument(argument);
  }
};
