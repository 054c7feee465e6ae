#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicRangeClause.h"

/// Passes the operations of WEMIDicRangeClause on to an implementation object.
template <class Interface, class Impl>
class NyxDicRangeClauseForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTag(QAVUnicodeString& tag) const override { NYX_FORWARD(GetTag(tag)); }
  HRESULT GetValue(QAVUnicodeString& value) const override { NYX_FORWARD(GetValue(value)); }
  HRESULT GetRangeSubClauseList(QAVListPtrIUnknown& subClauses) const override {
    NYX_FORWARD(GetRangeSubClauseList(subClauses));
  }
  HRESULT GetProgramName(QAVUnicodeString& name) const override { NYX_FORWARD(GetProgramName(name)); }
  HRESULT GetProgramArgument(QAVUnicodeString& argument) const override { NYX_FORWARD(GetProgramArgument(argument)); }
};
