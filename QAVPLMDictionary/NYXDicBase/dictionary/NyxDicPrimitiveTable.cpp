#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicPrimitiveTable.h"

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "platform/system/QAVDbBinary.h"

namespace {

constexpr int kFirstPrimitive = WEMDicPRIMITIVE_BOOLEAN;
constexpr int kLastPrimitive = WEMDicPRIMITIVE_CLOB;

}  // namespace

NyxDicPrimitiveTable::NyxDicPrimitiveTable(NyxDictionary& dictionary) {
  for (int code = kFirstPrimitive; code <= kLastPrimitive; ++code) {
    const auto type = static_cast<WEMDicPRIMITIVEType>(code);
    const QAVString name = NyxDicPrimitive::typeWord(type);
    const QAVDbBinary uuid(QAVUuid::generate());
    _primitives.push_back(QAVMakeRef<NyxDicPrimitive>(dictionary, &name, &uuid, type));
  }
}

NyxDicPrimitiveTable::~NyxDicPrimitiveTable() = default;

NyxDicPrimitive* NyxDicPrimitiveTable::find(WEMDicPRIMITIVEType type) const {
  if (type < kFirstPrimitive || type > kLastPrimitive) return nullptr;
  return _primitives[type - kFirstPrimitive].get();
}
