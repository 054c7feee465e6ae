// Parameters, and the one factory that makes them.

#include <memory>

#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/QAVIEnumere.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"
#include "platform/knowledge/types/QAVIType.h"
#include "platform/knowledge/values/QAVIHwoParm.h"
#include "platform/knowledge/values/QAVIHwoParmFactory.h"
#include "platform/knowledge/values/QAVVariant.h"
#include "platform/system/QAVTime.h"

namespace qav::knowledge {
namespace {

QAVIParmDictionary& builtInTypes() { return *QAVHwoGlobalFunctions::GetParmDictionary(); }

class Parameter : public QAVIHwoParm {
  QAV_DECLARE_CLASS(Parameter, QAVIHwoParm);

  /// `text` is how the value reads where that does not follow from it; for a list, the name of the item type.
  Parameter(QAVUnicodeString name, QAVIType_var type, VARIANT value, QAVUnicodeString text)
      : _name(std::move(name)), _type(std::move(type)), _value(std::move(value)), _text(std::move(text)) {}

  const QAVUnicodeString& Name() const override { return _name; }
  const QAVIType_var& Type() const override { return _type; }

  QAVUnicodeString AsString() const override { return isList() || _text.empty() ? as<QAVUnicodeString>() : _text; }
  int AsInteger() const override { return as<int>(); }
  double AsReal() const override { return as<double>(); }
  unsigned char AsBoolean() const override { return as<bool>(); }

  HRESULT Valuate(const QAVUnicodeString& text) override {
    if (_type != builtInTypes().GetStringType()) return E_FAIL;
    _value.value = text;
    _isUnset = false;
    return S_OK;
  }
  void Unset() override { _isUnset = true; }
  unsigned char IsUnset() const override { return _isUnset; }

  const QAVListValQAVIHwoParm_var& Items() const override { return _items; }
  HRESULT AddItem(const QAVIHwoParm_var& item) override {
    if (!isList() || !item || item->Type() == _type) return E_FAIL;
    _items.Append(item);
    return S_OK;
  }
  const QAVUnicodeString& ItemTypeName() const override {
    static const QAVUnicodeString none;
    return isList() ? _text : none;
  }

  QAVHwoParmManipulator& Manipulator() override {
    if (!_manipulator) _manipulator = std::make_unique<QAVHwoParmManipulator>();
    return *_manipulator;
  }

 private:
  bool isList() const { return _type == builtInTypes().GetListType(); }

  template <class Form>
  Form as() const {
    Form converted{};
    ConvertVariant(_value, converted);
    return converted;
  }

  bool _isUnset = false;
  QAVUnicodeString _name;
  QAVIType_var _type;
  VARIANT _value;
  QAVUnicodeString _text;
  QAVListValQAVIHwoParm_var _items;
  std::unique_ptr<QAVHwoParmManipulator> _manipulator;
};

class ParmFactory : public QAVIHwoParmFactory {
  QAV_DECLARE_CLASS(ParmFactory, QAVIHwoParmFactory);

  QAVIHwoParm_var CreateString(const QAVUnicodeString& name, const QAVUnicodeString& value) const override {
    return make(name, builtInTypes().GetStringType(), {value});
  }
  QAVIHwoParm_var CreateInteger(const QAVUnicodeString& name, int value) const override {
    return make(name, builtInTypes().GetIntegerType(), {value});
  }
  QAVIHwoParm_var CreateReal(const QAVUnicodeString& name, double value) const override {
    return make(name, builtInTypes().GetRealType(), {value});
  }
  QAVIHwoParm_var CreateBoolean(const QAVUnicodeString& name, unsigned char value) const override {
    return make(name, builtInTypes().GetBooleanType(), {value != 0});
  }
  QAVIHwoParm_var CreateDate(const QAVUnicodeString& name, const QAVTime& value) const override {
    const auto seconds = value.Gettime_t();
    return make(name, builtInTypes().GetDateType(), {static_cast<double>(seconds)},
                QAVUnicodeString().BuildFromNum(seconds));
  }
  QAVIHwoParm_var CreateList(const QAVUnicodeString& name, const QAVUnicodeString& itemTypeName) const override {
    return make(name, builtInTypes().GetListType(), {}, itemTypeName);
  }
  QAVIHwoParm_var CreateEnumere(const QAVUnicodeString& name, const QAVIType_var& type, int position) const override {
    const QAVIEnumere_var enumerated = type;
    if (!enumerated) return nullptr;
    const QAVListValQAVUnicodeString& values = enumerated->Values(nullptr);
    if (position < 1 || position > values.Size()) return nullptr;
    return make(name, type, {position}, values[position]);
  }

  QAVIHwoUnit_var GetNoUnit() const override { return builtInTypes().FindUnit(""); }

 private:
  static QAVIHwoParm_var make(const QAVUnicodeString& name, const QAVIType_var& type, VARIANT value,
                              const QAVUnicodeString& text = {}) {
    return QAVIHwoParm_var::adopt(new Parameter(name, type, std::move(value), text));
  }
};

}  // namespace
}  // namespace qav::knowledge

QAVIHwoParmFactory_var QAVHwoGlobalFunctions::GetVolatileFactory() {
  static QAVIHwoParmFactory* const instance = new qav::knowledge::ParmFactory;
  return instance;
}
