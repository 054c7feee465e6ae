#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The names at the top of a chain of supers: all that it takes to tell a core type.
class ChainTop {
 public:
  /// What stands below this many supers changes nothing.
  static constexpr std::size_t kMaxDepth = 4;

  /// Takes the names from the lowest up to the root, at most `kMaxDepth + 1` of them.
  void addAbove(std::string_view name) { _names[_count++] = name; }
  /// The number of supers of the lowest.
  std::size_t depth() const { return _count - 1; }
  /// The name that many levels below the root.
  std::string_view operator[](std::size_t level) const { return _names[depth() - level]; }

 private:
  std::array<std::string_view, kMaxDepth + 1> _names;
  std::size_t _count = 0;
};

enum class CoreFamilyMatch { Core, NotCore, UnknownRoot };

/// Compares a chain with the families of `SiteData::CoreTypes`.
CoreFamilyMatch matchCoreFamily(const ChainTop& chain);
