// The one type dictionary of the process.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/collections/QAVHashBuckets.h"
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
    const std::uint32_t position = type ? locate(hashOf(type->Name()), type) : absent;
    if (position == absent) return S_FALSE;
    Entry& entry = _entries[position];
    unindex(entry.hash, position);
    // Let go of it last, so that whatever its release does finds the dictionary whole.
    const QAVIType_var removed = std::exchange(entry.type, nullptr);
    if (++_holes > _entries.size() / 2) compact();
    return S_OK;
  }

  HRESULT RefileType(const QAVIType_var& type) override {
    if (!type) return S_FALSE;
    const auto filed = std::ranges::find(_entries, type, &Entry::type);
    if (filed == _entries.end()) return S_FALSE;
    const auto position = static_cast<std::uint32_t>(filed - _entries.begin());
    const std::uint32_t hash = hashOf(type->Name());
    unindex(filed->hash, position);
    filed->hash = hash;
    _index.insert({hash, position});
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
    for (const Entry& entry : _entries) {
      if (entry.type && entry.package == &*known && entry.isListed) types.Append(entry.type);
    }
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
  static constexpr std::uint32_t absent = UINT32_MAX;

  struct Entry {
    QAVIType_var type;  ///< Null where a type was removed.
    const QAVUnicodeString* package;
    std::uint32_t hash;  ///< Of the name that it is filed under.
    bool isListed;
  };

  /// Where a filing lies, filed by the hash of its name. A model publishes tens of thousands of types: a table of nodes
  /// would cost an allocation and a far cache line for each filing, and again for each at every growth.
  struct Slot {
    std::uint32_t fullHash = 0;
    std::uint32_t position = absent;

    std::uint32_t hash() const { return fullHash; }
    bool isEmpty() const { return position == absent; }
  };

  /// Calls `visit` with the position of each filing under that hash.
  template <class Visit>
  void forEachFiled(std::uint32_t hash, Visit visit) const {
    _index.find(hash, [&](const Slot& slot) {
      visit(slot.position);
      return false;
    });
  }

  void unindex(std::uint32_t hash, std::uint32_t position) {
    _index.erase(*_index.find(hash, [&](const Slot& slot) { return slot.position == position; }));
  }

  static std::uint32_t hashOf(std::string_view name) {
    const std::uint64_t hash = std::hash<std::string_view>{}(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }

  /// The type's place, if it is filed under that hash.
  std::uint32_t locate(std::uint32_t hash, const QAVIType_var& type) const {
    const Slot* found = _index.find(hash, [&](const Slot& slot) { return _entries[slot.position].type == type; });
    return found ? found->position : absent;
  }

  void file(const QAVIType_var& type, const QAVUnicodeString& package, bool isListed) {
    const std::uint32_t hash = hashOf(type->Name());
    if (const std::uint32_t filed = locate(hash, type); filed != absent) {
      _entries[filed].package = &package;
      _entries[filed].isListed = isListed;
      return;
    }
    const auto position = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back({type, &package, hash, isListed});
    _index.insert({hash, position});
  }

  /// Closes the holes that removals left, keeping the order of filing.
  void compact() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.type; });
    _holes = 0;
    _index.clear();
    for (std::uint32_t position = 0; position < _entries.size(); ++position) {
      _index.insert({_entries[position].hash, position});
    }
  }

  /// The first filed: the index gives the positions in no particular order.
  template <class Condition>
  HRESULT findFirst(std::string_view name, QAVIType_var& type, Condition accepts) const {
    std::uint32_t first = absent;
    forEachFiled(hashOf(name), [&](std::uint32_t position) {
      const Entry& entry = _entries[position];
      if (position < first && accepts(entry) && entry.type->Name() == name) first = position;
    });
    type = first == absent ? QAVIType_var() : _entries[first].type;
    return first == absent ? E_FAIL : S_OK;
  }

  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  /// Each type names its package, so it is looked up twice for each type that a load publishes.
  std::unordered_set<QAVUnicodeString, NameHash, std::equal_to<>> _packages;
  std::vector<Entry> _entries;  ///< In the order of filing.
  std::size_t _holes = 0;
  QAVHashBuckets<Slot> _index;
  std::map<QAVUnicodeString, QAVIType_var, std::less<>> _modelerTypes;
};

}  // namespace
}  // namespace qav::knowledge

QAVITypeDictionaryInternal_var QAVGlobalFunctions::GetTypeDictionaryInternal() {
  static QAVITypeDictionaryInternal* const instance = new qav::knowledge::TypeDictionary;
  return instance;
}

QAVITypeDictionary_var QAVGlobalFunctions::GetTypeDictionary() { return GetTypeDictionaryInternal(); }
