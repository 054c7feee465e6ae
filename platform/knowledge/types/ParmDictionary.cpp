// The library's own types, magnitudes and units.

#include <numbers>

#include "platform/component/QAVForwarder.h"
#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/BuiltInType.h"
#include "platform/knowledge/types/QAVIHwoMagnitude.h"
#include "platform/knowledge/types/QAVIHwoUnit.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"

namespace qav::knowledge {
namespace {

class Unit : public QAVIHwoUnit {
  QAV_DECLARE_CLASS(Unit, QAVIHwoUnit);

  Unit(const char* symbol, double factor) : _symbol(symbol), _factor(factor) {}

  const QAVUnicodeString& Symbol() const override { return _symbol; }
  double ConvertToMKS(double value) const override { return value * _factor; }

 private:
  QAVUnicodeString _symbol;
  double _factor;
};

using UnitFactors = std::initializer_list<std::pair<const char*, double>>;

class Magnitude : public BuiltInType {
  QAV_DECLARE_CLASS(Magnitude, BuiltInType);

  /// The standard unit comes first.
  Magnitude(const char* name, const QAVIType_var& super, UnitFactors factors) : BuiltInType(name, super) {
    for (const auto& [symbol, factor] : factors) units.Append(QAVIHwoUnit_var::adopt(new Unit(symbol, factor)));
    modelUnit = units[1];
  }

  QAVIHwoUnit_var MKS() const override { return units[1]; }

  QAVListVal<QAVIHwoUnit_var> units;
  QAVIHwoUnit_var modelUnit;
};

class MagnitudeView : public QAVForwarder<QAVIHwoMagnitude, Magnitude> {
 public:
  HRESULT SetModelUnit(const QAVIHwoUnit_var& unit) override {
    if (!impl().units.Locate(unit)) return E_INVALIDARG;
    impl().modelUnit = unit;
    return S_OK;
  }
  double ConvertToMKS(double value) const override { return impl().modelUnit->ConvertToMKS(value); }
};

[[maybe_unused]] const bool isMagnitudeRegistered = QAVFillDictionary({QAVAnswer<MagnitudeView>()});

class ParmDictionary : public QAVIParmDictionary {
  QAV_DECLARE_CLASS(ParmDictionary, QAVIParmDictionary);

  ParmDictionary() {
    addMagnitude("LENGTH", {{"m", 1}, {"mm", 1e-3}, {"cm", 1e-2}, {"km", 1e3}, {"in", 0.0254}});
    addMagnitude("MASS", {{"kg", 1}, {"g", 1e-3}, {"t", 1e3}});
    addMagnitude("TIME", {{"s", 1}, {"min", 60}, {"h", 3600}});
    addMagnitude("ANGLE", {{"rad", 1}, {"deg", std::numbers::pi / 180}});
    addMagnitude("AREA", {{"m2", 1}, {"mm2", 1e-6}});
    addMagnitude("VOLUME", {{"m3", 1}, {"L", 1e-3}, {"mm3", 1e-9}});
    _units.Append(QAVIHwoUnit_var::adopt(new Unit("", 1)));
  }

  const QAVIType_var& GetRootType() const override { return _root; }
  const QAVIType_var& GetBooleanType() const override { return _boolean; }
  const QAVIType_var& GetIntegerType() const override { return _integer; }
  const QAVIType_var& GetRealType() const override { return _real; }
  const QAVIType_var& GetStringType() const override { return _string; }
  const QAVIType_var& GetDateType() const override { return _date; }
  const QAVIType_var& GetListType() const override { return _list; }
  const QAVIType_var& GetEnumereType() const override { return _enumere; }
  const QAVIType_var& GetMagnitudeType() const override { return _magnitude; }

  QAVIType_var FindMagnitude(std::string_view name) const override {
    const auto found = std::ranges::find_if(_magnitudes, [&](const auto& type) { return type->Name().Compare(name); });
    return found == _magnitudes.end() ? QAVIType_var() : *found;
  }

  QAVIHwoUnit_var FindUnit(std::string_view symbol) const override {
    const auto found = std::ranges::find_if(_units, [&](const auto& unit) { return unit->Symbol() == symbol; });
    return found == _units.end() ? QAVIHwoUnit_var() : *found;
  }

 private:
  void addMagnitude(const char* name, UnitFactors factors) {
    auto* magnitude = new Magnitude(name, _magnitude, factors);
    _magnitudes.Append(QAVIType_var::adopt(magnitude));
    _units.Append(magnitude->units);
  }

  const QAVIType_var _root = BuiltInType::create("KnowledgeObject", nullptr);
  const QAVIType_var _boolean = BuiltInType::create("Boolean", _root);
  const QAVIType_var _integer = BuiltInType::create("Integer", _root);
  const QAVIType_var _real = BuiltInType::create("Real", _root);
  const QAVIType_var _string = BuiltInType::create("String", _root);
  const QAVIType_var _date = BuiltInType::create("Date", _root);
  const QAVIType_var _list = BuiltInType::create("List", _root);
  const QAVIType_var _enumere = BuiltInType::create("Enumeration", _root);
  const QAVIType_var _magnitude = BuiltInType::create("Magnitude", _real);
  QAVListValQAVIType_var _magnitudes;
  QAVListVal<QAVIHwoUnit_var> _units;
};

}  // namespace
}  // namespace qav::knowledge

QAVIParmDictionary_var QAVHwoGlobalFunctions::GetParmDictionary() {
  static QAVIParmDictionary* const instance = new qav::knowledge::ParmDictionary;
  return instance;
}
