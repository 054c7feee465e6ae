#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubClause.h"

/// Passes the operations of WEMIDicSubClause on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubClauseForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTargetClasses(QAVListValWEMIDicGenericClass_var& classes) const override {
    return this->impl().GetTargetClasses(classes);
  }
  WEMDicSUBCLAUSEBEHAVIOR GetMinorRevisionBehavior() override { return this->impl().GetMinorRevisionBehavior(); }
  WEMDicSUBCLAUSEBEHAVIOR GetCloneBehavior() override { return this->impl().GetCloneBehavior(); }
  WEMDicCARDINALITY GetCardinality() override { return this->impl().GetCardinality(); }
  unsigned char PropagatesMofify() const override { return this->impl().PropagatesMofify(); }
  unsigned char PropagatesConnection() const override { return this->impl().PropagatesConnection(); }
  HRESULT GetTargetClass(WEMIDicClass** target) const override { return this->impl().GetTargetClass(target); }
  HRESULT GetTargetClassName(QAVUnicodeString& name) const override { return this->impl().GetTargetClassName(name); }
  HRESULT GetTargetElement(WEMIDicElement** target) const override { return this->impl().GetTargetElement(target); }
  HRESULT GetTargetElementName(QAVUnicodeString& name) const override {
    return this->impl().GetTargetElementName(name);
  }
};
