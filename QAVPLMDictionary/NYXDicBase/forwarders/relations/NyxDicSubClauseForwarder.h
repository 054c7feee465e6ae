#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubClause.h"

/// Passes the operations of WEMIDicSubClause on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubClauseForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTargetClasses(QAVListValWEMIDicGenericClass_var& classes) const override {
    NYX_FORWARD(GetTargetClasses(classes));
  }
  WEMDicSUBCLAUSEBEHAVIOR GetMinorRevisionBehavior() override { NYX_FORWARD_VALUE(GetMinorRevisionBehavior()); }
  WEMDicSUBCLAUSEBEHAVIOR GetCloneBehavior() override { NYX_FORWARD_VALUE(GetCloneBehavior()); }
  WEMDicCARDINALITY GetCardinality() override { NYX_FORWARD_VALUE(GetCardinality()); }
  unsigned char PropagatesMofify() const override { NYX_FORWARD_VALUE(PropagatesMofify()); }
  unsigned char PropagatesConnection() const override { NYX_FORWARD_VALUE(PropagatesConnection()); }
  HRESULT GetTargetClass(WEMIDicClass** target) const override { NYX_FORWARD(GetTargetClass(target)); }
  HRESULT GetTargetClassName(QAVUnicodeString& name) const override { NYX_FORWARD(GetTargetClassName(name)); }
  HRESULT GetTargetElement(WEMIDicElement** target) const override { NYX_FORWARD(GetTargetElement(target)); }
  HRESULT GetTargetElementName(QAVUnicodeString& name) const override { NYX_FORWARD(GetTargetElementName(name)); }
};
