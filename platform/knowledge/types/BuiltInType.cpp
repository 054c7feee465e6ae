#include "platform/knowledge/types/BuiltInType.h"

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/QAVIAttributesDescription.h"
#include "platform/knowledge/types/QAVIHwoType.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"
#include "platform/knowledge/types/QAVITypeDictionary.h"
#include "platform/knowledge/values/QAVIHwoParmFactory.h"

namespace qav::knowledge {
namespace {

class FormulaView : public QAVForwarder<QAVIHwoType, BuiltInType> {
 public:
  QAVUnicodeString Name() const override { return impl().Name(); }
  QAVUnicodeString UserName() const override { return impl().UserName(); }
  QAVIHwoType_var GetValueType() const override { return &impl(); }
  QAVIHwoUnit_var MKS() const override { return impl().MKS(); }
  unsigned char Isa(const QAVIHwoType_var& type) const override { return type && type->Name() == Name(); }
  unsigned char IsaKindOf(const QAVIHwoType_var& type) override { return impl().IsaSortOf(type); }
  unsigned char IsaKindOf(const QAVUnicodeString& typeName) override {
    QAVIType_var type;
    return SUCCEEDED(QAVGlobalFunctions::GetTypeDictionary()->FindType(typeName, type)) && impl().IsaSortOf(type);
  }
  unsigned char IsaReal() const override {
    return impl().IsaSortOf(QAVHwoGlobalFunctions::GetParmDictionary()->GetRealType());
  }
};

class NoAttributes : public QAVForwarder<QAVIAttributesDescription, BuiltInType> {
 public:
  HRESULT List(QAVListValQAVAttributeInfos* attributes, unsigned char) override { return attributes ? S_OK : E_FAIL; }
  HRESULT FindByName(const QAVUnicodeString&, QAVAttributeInfos*& found) override {
    found = nullptr;
    return E_FAIL;
  }
  HRESULT FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found) override {
    return FindByName(label, found);
  }
};

[[maybe_unused]] const bool areTypeViewsRegistered =
    QAVFillDictionary({QAVAnswer<FormulaView>(), QAVAnswer<NoAttributes>()});

}  // namespace

QAVIType_var BuiltInType::create(QAVUnicodeString name, const QAVIType_var& super) {
  return QAVIType_var::adopt(new BuiltInType(std::move(name), super));
}

BuiltInType::BuiltInType(QAVUnicodeString name, QAVIType_var super) : _name(std::move(name)), _super(std::move(super)) {
  if (auto* builtIn = dynamic_cast<BuiltInType*>(_super.get())) builtIn->_subTypes.Append(QAVIType_var::retain(this));
}

unsigned char BuiltInType::IsaSortOf(const QAVIType_var& type) {
  return !type || type == this || (_super && _super->IsaSortOf(type));
}

HRESULT BuiltInType::ScanSubTypes(QAVListValQAVIType_var& types) {
  types.Append(_subTypes);
  return S_OK;
}

QAVIHwoUnit_var BuiltInType::MKS() const { return QAVHwoGlobalFunctions::GetVolatileFactory()->GetNoUnit(); }

}  // namespace qav::knowledge
