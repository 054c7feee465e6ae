// The one type dictionary of the process.

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/BuiltInType.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"
#include "platform/knowledge/types/QAVITypeDictionaryInternal.h"

namespace qav::knowledge {
namespace {

class TypeDictionary : public QAVITypeDictionaryInternal {
  QAV_DECLARE_CLASS(TypeDictionary, QAVITypeDictionaryInternal);

  TypeDictionary() {
    const QAVUnicodeString& literals = *_packages.emplace("Literals").first;
    QAVListValQAVIType_var types{QAVHwoGlobalFunctions::GetParmDictionary()->GetRootType()};
    for (int i = 1; i <= types.Size(); ++i) {
      const QAVIType_var type = types[i];
      file(type, literals, true);
      type->ScanSubTypes(types);
    }
  }

  HRESULT AddPackage(const QAVUnicodeString& name, const QAVListValQAVUnicodeString& prerequisites) override {
    if (name.empty()) return E_INVALIDARG;
    if (!std::ranges::all_of(prerequisites, [&](const auto& needed) { return _packages.contains(needed); }))
      return E_FAIL;
    return _packages.insert(name).second ? S_OK : S_FALSE;
  }

  HRESULT AddTypeForPackage(const QAVIType_var& type, const QAVUnicodeString& package,
                            unsigned char isListed) override {
    if (!type) return E_INVALIDARG;
    const auto known = _packages.find(package);
    if (known == _packages.end()) return E_FAIL;
    file(type, *known, isListed);
    QAVSuperTypeOf(*type);
    return S_OK;
  }

  HRESULT RemoveType(const QAVIType_var& type) override {
    const auto filed = type ? locate(type->Name(), type) : _types.end();
    if (filed == _types.end()) return S_FALSE;
    _types.erase(filed);
    return S_OK;
  }

  HRESULT RefileType(const QAVIType_var& type) override {
    const auto filed = std::ranges::find_if(_types, [&](const auto& entry) { return entry.second.type == type; });
    if (filed == _types.end()) return S_FALSE;
    auto node = _types.extract(filed);
    node.key() = hashOf(type->Name());
    _types.insert(std::move(node));
    return S_OK;
  }

  HRESULT FindType(std::string_view name, QAVIType_var& type) const override {
    return findFirst(name, type, [](const Entry&) { return true; });
  }

  HRESULT FindTypeInPackage(std::string_view name, std::string_view package, QAVIType_var& type) const override {
    return findFirst(name, type, [&](const Entry& entry) { return *entry.package == package; });
  }

  HRESULT ListTypesForPackage(std::string_view package, QAVListValQAVIType_var& types) const override {
    types.RemoveAll();
    const auto known = _packages.find(package);
    if (known == _packages.end()) return E_FAIL;
    std::vector<const Entry*> listed;
    for (const auto& [name, entry] : _types) {
      if (entry.package == &*known && entry.isListed) listed.push_back(&entry);
    }
    std::ranges::sort(listed, {}, &Entry::rank);
    for (const Entry* entry : listed) types.Append(entry->type);
    return S_OK;
  }

  HRESULT CreatePLMModelerType(const QAVUnicodeString& name, const QAVIType_var& super, QAVIType_var& type) override {
    if (name.empty() || _modelerTypes.contains(name)) {
      type = nullptr;
      return E_FAIL;
    }
    type = BuiltInType::create(name, super ? super : QAVHwoGlobalFunctions::GetParmDictionary()->GetRootType());
    _modelerTypes.emplace(name, type);
    return S_OK;
  }

  HRESULT ForcedFindType(std::string_view name, QAVIType_var& type) const override {
    const auto found = _modelerTypes.find(name);
    type = found == _modelerTypes.end() ? QAVIType_var() : found->second;
    return type ? S_OK : E_FAIL;
  }

 private:
  struct Entry {
    QAVIType_var type;
    const QAVUnicodeString* package;
    unsigned rank;  ///< In order of filing.
    bool isListed;
  };
  /// By the hash of the name alone: a model publishes tens of thousands of types, and each one's name is its own to
  /// tell, so an entry keeps no copy of it.
  using Types = std::unordered_multimap<std::size_t, Entry>;

  static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

  Types::iterator locate(std::string_view name, const QAVIType_var& type) {
    for (auto [at, end] = _types.equal_range(hashOf(name)); at != end; ++at) {
      if (at->second.type == type) return at;
    }
    return _types.end();
  }

  void file(const QAVIType_var& type, const QAVUnicodeString& package, bool isListed) {
    const QAVUnicodeString name = type->Name();
    if (const auto filed = locate(name, type); filed != _types.end()) {
      filed->second.package = &package;
      filed->second.isListed = isListed;
    } else {
      _types.emplace(hashOf(name), Entry{type, &package, _nextRank++, isListed});
    }
  }

  template <class Condition>
  HRESULT findFirst(std::string_view name, QAVIType_var& type, Condition accepts) const {
    const Entry* first = nullptr;
    for (auto [at, end] = _types.equal_range(hashOf(name)); at != end; ++at) {
      const Entry& entry = at->second;
      if (accepts(entry) && (!first || entry.rank < first->rank) && entry.type->Name() == name) first = &entry;
    }
    type = first ? first->type : QAVIType_var();
    return first ? S_OK : E_FAIL;
  }

  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  /// Each type names its package, so it is looked up twice for each type that a load publishes.
  std::unordered_set<QAVUnicodeString, NameHash, std::equal_to<>> _packages;
  Types _types;
  std::map<QAVUnicodeString, QAVIType_var, std::less<>> _modelerTypes;
  unsigned _nextRank = 0;
};

}  // namespace
}  // namespace qav::knowledge

QAVITypeDictionaryInternal_var QAVGlobalFunctions::GetTypeDictionaryInternal() {
  static QAVITypeDictionaryInternal* const instance = new qav::knowledge::TypeDictionary;
  return instance;
}

QAVITypeDictionary_var QAVGlobalFunctions::GetTypeDictionary() { return GetTypeDictionaryInternal(); }
