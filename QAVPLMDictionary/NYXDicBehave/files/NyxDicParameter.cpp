/*
 * Holds a parameter's attributes as they are read and answers queries through derived rules rather
 * than the raw fields. Bounds count only for a parameter with several values, an order of 0 stands
 * for none declared, and a direction of "inout" passes both as input and as output.
 * `listXMLAttributes` leaves out an order of 0 and the default bounds, so it has to change
 * together with the defaults.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicParameter.h"

#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicParameterB.h"

namespace {

int numberOrZero(std::string_view text) {
  int number = 0;
  // The outcome of the parse is ignored, so bad text raises no error; `number` starts at 0 for
  // that case.
  qav::text::parseNumber(text, number);
  return number;
}

}  // namespace

NyxDicParameter::NyxDicParameter(int lower, int upper, int order, std::string_view direction, bool isMultiValuated,
                                 std::string_view dataType, std::string_view name)
    : NyxDicEmofNamedElement(WEMDicPARAMETER),
      _lower(lower),
      _upper(upper),
      _order(order),
      _isMultiValuated(isMultiValuated),
      _direction(direction),
      _dataType(dataType),
      _parameterName(name) {}

HRESULT NyxDicParameter::getName(QAVString& name) const {
  name = (_parameterName.IsNull() ? getName() : _parameterName).asInefficientQAVString();
  return S_OK;
}

HRESULT NyxDicParameter::getDataType(QAVString& type) const {
  type = _dataType.asInefficientQAVString();
  return S_OK;
}

HRESULT NyxDicParameter::isMultivaluated(unsigned char& isMultiValuated) const {
  isMultiValuated = _isMultiValuated;
  return S_OK;
}

HRESULT NyxDicParameter::getLowerBound(int& bound) const {
  // With Lower 0, Upper 5 and MultiValuated "No", both bounds are answered as 1, while the fields
  // keep 0 and 5.
  bound = _isMultiValuated ? _lower : 1;
  return S_OK;
}

HRESULT NyxDicParameter::getUpperBound(int& bound) const {
  bound = _isMultiValuated ? _upper : 1;
  return S_OK;
}

HRESULT NyxDicParameter::isInput(unsigned char& input) const {
  input = isAmong(Selection::Inputs);
  return S_OK;
}

HRESULT NyxDicParameter::isOutput(unsigned char& output) const {
  output = isAmong(Selection::Outputs);
  return S_OK;
}

bool NyxDicParameter::isAmong(Selection selection) const {
  const auto goes = [this](std::string_view way) { return qav::text::equalIgnoringCase(_direction.view(), way); };
  // "InOut" passes for either selection, "out" fails for `Inputs`, and an empty direction passes
  // only for `All`.
  return selection == Selection::All || goes("inout") || goes(selection == Selection::Inputs ? "in" : "out");
}

HRESULT NyxDicParameter::getOrder(int& order) const {
  order = this->order();
  return S_OK;
}

HRESULT NyxDicParameter::appendTo(QAVListPtrIUnknown& parameters) {
  QAVBaseUnknown* bound = QueryInterface(IID_WEMIDicParameterB);
  if (!bound) return E_FAIL;
  parameters.Append(bound);
  return S_OK;
}

HRESULT NyxDicParameter::addPropertyValue(std::string_view name, std::string_view value) {
  if (name == "Name") {
    // The base class does not see "Name", so the element's own name stays as it was.
    _parameterName = NyxDicIdentificator(value);
  } else if (name == "DataType") {
    _dataType = NyxDicIdentificator(value);
  } else if (name == "Direction") {
    _direction = NyxDicIdentificator(value);
  } else if (name == "Lower") {
    _lower = numberOrZero(value);
  } else if (name == "Upper") {
    _upper = numberOrZero(value);
  } else if (name == "Order") {
    _order = numberOrZero(value);
  } else if (name == "MultiValuated") {
    // Anything but "yes", in whatever casing, means a single value, "true" and "1" included.
    _isMultiValuated = qav::text::equalIgnoringCase(value, "yes");
  } else {
    return NyxDicEmofNamedElement::addPropertyValue(name, value);
  }
  return S_OK;
}

HRESULT NyxDicParameter::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", _parameterName.view());
  attributes.add("Direction", _direction.view());
  if (_order != 0) attributes.add("Order", _order);
  attributes.add("DataType", _dataType.view());
  attributes.add("MultiValuated", _isMultiValuated ? "Yes" : "No");
  // The bounds go out as a pair or not at all: 0 and -1 are the defaults and are left out, while 0
  // and 5 are both written.
  if (_isMultiValuated && (_lower != 0 || _upper != kUnbounded)) {
    attributes.add("Lower", _lower);
    attributes.add("Upper", _upper);
  }
  addIfDifferent(attributes, "id", id(), _parameterName);
  return S_OK;
}
