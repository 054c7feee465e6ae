#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicServiceElement.h"

/// Parameters of a service with distinct names, in order of creation: the base of its three groups.
class NyxDicParameterGroup : public NyxDicServiceElement {
  QAV_DECLARE_CLASS(NyxDicParameterGroup, NyxDicServiceElement);

 public:
  using NyxDicServiceElement::NyxDicServiceElement;

  /// `E_FAIL` when the name is taken. Without an output the result is `E_FAIL` too, but the parameter is created.
  virtual HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                        WEMIDicSimpleParameter** created);
  virtual HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                              WEMIDicRelationshipParameter** created);

  /// Appends the parameters: a simple one as `WEMIDicSimpleParameter`, a relationship as `WEMIDicElement`.
  HRESULT GetParameters(QAVListPtrIUnknown* parameters) const;

  /// A group is written without attributes, even its name.
  HRESULT listXMLAttributes(NyxDicXMLAttributes&) const override { return S_OK; }
  HRESULT FlushAll() override;

 protected:
  const NyxHashList& parameters() const { return _parameters; }

  /// The simple parameters. A relationship parameter has no tag that XML would take.
  Members exportedMembers() const override;
  void collectChildLists(Lists& lists) override;

 private:
  NyxHashList _parameters;
};
