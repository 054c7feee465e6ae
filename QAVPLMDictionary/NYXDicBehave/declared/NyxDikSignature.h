#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDikParameter;

/// The parameters of the functions that name it. Files call its name "id". It has no public interface.
class NyxDikSignature : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikSignature, NyxDicElement);

 public:
  NyxDikSignature() : NyxDicElement(WEMDicSIGNATURE) {}

  /// `E_FAIL` and null when there is one of that name.
  HRESULT createParameter(const QAVString* name, NyxDikParameter** created);

  /// In order of creation, whatever their "Order".
  QAVOmxIter<NyxDicObj> getParameters() const { return _parameters.Iterator(); }

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  NyxHashList _parameters;
};
