#pragma once

#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicTools/NyxDicSerializable.h"
#include "platform/xml/QAVISAXAttributes.h"

namespace mqxml {

/// A copy of the attributes of one element, with their names in lower case.
class NyxDicXMLAttributes : public NyxDicSerializable {
 public:
  explicit NyxDicXMLAttributes(const QAVISAXAttributes_var& attributes);

  /// `E_FAIL` and the empty text when there is no attribute of that name, in any letter case.
  HRESULT getValue(std::string_view name, QAVUnicodeString& value) const;

  /// "[name:value,name:value]"
  void serialize(QAVOmxTextStream& stream) const override;

 private:
  std::vector<std::pair<QAVUnicodeString, QAVUnicodeString>> _attributes;
};

}  // namespace mqxml
