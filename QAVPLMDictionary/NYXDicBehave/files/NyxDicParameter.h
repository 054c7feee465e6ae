#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

/// A parameter of a signature of a behaviour file.
class NyxDicParameter : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicParameter, NyxDicEmofNamedElement);

 public:
  static constexpr int kUnbounded = -1;

  /// Which parameters a query lists. One that is "inout" is both an input and an output.
  enum class Selection { All, Inputs, Outputs };

  NyxDicParameter() : NyxDicEmofNamedElement(WEMDicPARAMETER) {}
  NyxDicParameter(int lower, int upper, int order, std::string_view direction, bool isMultiValuated,
                  std::string_view dataType, std::string_view name);

  using NyxDicEmofNamedElement::getName;
  /// The parameter's "Name", which is kept apart from the name of the element; that one when it has none.
  HRESULT getName(QAVString& name) const;
  HRESULT getDataType(QAVString& type) const;
  HRESULT isMultivaluated(unsigned char& isMultiValuated) const;
  /// Both are 1 unless the parameter holds several values.
  HRESULT getLowerBound(int& bound) const;
  HRESULT getUpperBound(int& bound) const;
  HRESULT isInput(unsigned char& input) const;
  HRESULT isOutput(unsigned char& output) const;
  bool isAmong(Selection selection) const;
  /// 1 when none is declared.
  HRESULT getOrder(int& order) const;
  int order() const { return _order == 0 ? 1 : _order; }

  /// Appends the parameter as a `WEMIDicParameterB`, with one reference for the caller.
  HRESULT appendTo(QAVListPtrIUnknown& parameters);

  using NyxDicEmofNamedElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeWithContents(writer); }

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  int _lower = 0;
  int _upper = kUnbounded;
  int _order = 0;
  bool _isMultiValuated = false;
  NyxDicIdentificator _direction;
  NyxDicIdentificator _dataType;
  NyxDicIdentificator _parameterName;
};
