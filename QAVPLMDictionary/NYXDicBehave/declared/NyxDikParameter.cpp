#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikParameter.h"

#include <string>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr char kDirectionTag[] = "Direction";
constexpr char kDataTypeTag[] = "DataType";
constexpr char kMultiValuatedTag[] = "MultiValuated";
constexpr char kLowerTag[] = "Lower";
constexpr char kUpperTag[] = "Upper";
constexpr char kOrderTag[] = "Order";

constexpr AttributeWords::Word<NyxDikParameter::Direction> kDirections[] = {
    {"in", NyxDikParameter::In},
    {"out", NyxDikParameter::Out},
    {"inout", NyxDikParameter::InOut},
};

constexpr AttributeWords::Word<NyxDikParameter::DataType> kDataTypes[] = {
    {"Boolean", NyxDikParameter::Boolean},
    {"Integer", NyxDikParameter::Integer},
    {"Double", NyxDikParameter::Double},
    {"String", NyxDikParameter::String},
    {"Date", NyxDikParameter::Date},
    {"PLMId", NyxDikParameter::PLMId},
    {"PLMRouteSet", NyxDikParameter::PLMRouteSet},
};

template <class Value>
bool storeIfAny(std::optional<Value> value, Value& field) {
  if (value) field = *value;
  return value.has_value();
}

std::optional<int> numberAtLeast(int least, std::string_view text) {
  int number = 0;
  if (!qav::text::parseNumber(text, number) || number < least) return std::nullopt;
  return number;
}

/// `E_FAIL`, and `value` is untouched, for an empty word.
HRESULT giveWord(std::string_view word, QAVUnicodeString& value) {
  if (word.empty()) return E_FAIL;
  value.assign(word);
  return S_OK;
}

}  // namespace

HRESULT NyxDikParameter::setAttribute(std::string_view tag, std::string_view value) {
  HRESULT rc = S_OK;
  if (const std::optional<bool> isAccepted = readOwnAttribute(tag, value); !isAccepted.has_value()) {
    rc = NyxDicElement::setAttribute(tag, value);
  } else if (!*isAccepted) {
    rc = NYX_ERROR("Unexpected value: " << tag << "=\"" << value << "\"");
  }
  return SUCCEEDED(rc) ? rc : NYX_ERROR("Error was encountered while processing '" << GetXNLSTag() << "'");
}

std::optional<bool> NyxDikParameter::readOwnAttribute(std::string_view tag, std::string_view value) {
  if (tag == kDirectionTag) return storeIfAny(AttributeWords::codeOf(kDirections, value), _direction);
  if (tag == kDataTypeTag) return storeIfAny(AttributeWords::codeOf(kDataTypes, value), _dataType);
  if (tag == kLowerTag) return storeIfAny(numberAtLeast(0, value), _lower);
  if (tag == kUpperTag) return storeIfAny(numberAtLeast(kUnbounded, value), _upper);
  if (tag == kOrderTag) return storeIfAny(numberAtLeast(1, value), _order);
  if (tag != kMultiValuatedTag) return std::nullopt;

  _isMultiValuated = AttributeWords::isYes(value);
  if (_isMultiValuated && _lower == kNotGiven) _lower = 0;
  return true;
}

HRESULT NyxDikParameter::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag == kDirectionTag) return giveWord(AttributeWords::wordOf(kDirections, _direction), value);
  if (tag == kDataTypeTag) return giveWord(AttributeWords::wordOf(kDataTypes, _dataType), value);
  if (tag == kMultiValuatedTag) return giveWord(AttributeWords::yesOrNo(_isMultiValuated), value);
  if (tag == kLowerTag) return giveWord(std::to_string(_lower), value);
  if (tag == kUpperTag) return giveWord(std::to_string(_upper), value);
  if (tag == kOrderTag) return giveWord(std::to_string(_order), value);
  return NyxDicElement::getAttribute(tag, value);
}

HRESULT NyxDikParameter::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  if (_direction != NoDirection) attributes.add(kDirectionTag, AttributeWords::wordOf(kDirections, _direction));
  if (_dataType != NoDataType) attributes.add(kDataTypeTag, AttributeWords::wordOf(kDataTypes, _dataType));
  if (_isMultiValuated) attributes.add(kMultiValuatedTag, AttributeWords::yesOrNo(true));
  if (_isMultiValuated && (_lower != 0 || _upper != kUnbounded)) {
    attributes.add(kLowerTag, _lower);
    attributes.add(kUpperTag, _upper);
  }
  if (_order > 0) attributes.add(kOrderTag, _order);
  return rc;
}
