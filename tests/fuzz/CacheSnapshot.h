#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzRound.h"

/// The caches that the library wrote for the example model, kept aside so that every round can start from them.
class CacheSnapshot {
 public:
  /// `build` has the dictionary of a round of its own write the caches.
  explicit CacheSnapshot(const std::function<void(FuzzRound&)>& build);

  /// Puts the caches back in place, as they were written.
  void restore() const;
  /// The cached files whose names end so, named from the root of the installation.
  std::vector<std::string> files(std::string_view suffix) const;
  /// What they hold.
  std::vector<std::string> texts(std::string_view suffix) const;
};
