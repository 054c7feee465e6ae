#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A parameter of a `NyxDikSignature`. It has no public interface, and is read through `getAttribute`.
class NyxDikParameter : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDikParameter, NyxDicElement);

 public:
  enum Direction { NoDirection, In, Out, InOut };
  enum DataType { NoDataType, Boolean, Integer, Double, String, Date, PLMId, PLMRouteSet };

  NyxDikParameter() : NyxDicElement(WEMDicPARAMETER) {}

  /// A value that is refused leaves the former one in place.
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;

  /// A number that was not given reads "-1"; a direction or a data type that was not given is a failure.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer); }

 private:
  static constexpr int kNotGiven = -1;
  static constexpr int kUnbounded = -1;

  /// Whether the value is accepted; nothing for an attribute that is not the parameter's own.
  std::optional<bool> readOwnAttribute(std::string_view tag, std::string_view value);

  Direction _direction = NoDirection;
  DataType _dataType = NoDataType;
  bool _isMultiValuated = false;
  int _lower = kNotGiven;
  int _upper = kUnbounded;
  int _order = kNotGiven;
};
