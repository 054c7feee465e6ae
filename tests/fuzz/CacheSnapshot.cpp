/*
 * Lets a round write the caches, copies them to a directory beside them and copies them back on
 * request. Each new round deletes the caches' directory but not the copy, so restore has to come
 * after the round is made. The listings walk the copy and so do not depend on what a round has
 * changed.
 */
#include "tests/fuzz/CacheSnapshot.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The caches go below the scratch directory, which every round starts without.
constexpr char kCaches[] = "scratch";
constexpr char kSnapshot[] = "cache-snapshot";

fs::path pathOf(std::string_view file) { return FuzzRound::path(file).c_str(); }

}  // namespace

CacheSnapshot::CacheSnapshot(const std::function<void(FuzzRound&)>& build) {
  FuzzRound round;
  build(round);
  fs::remove_all(pathOf(kSnapshot));
  copyOver(pathOf(kCaches), pathOf(kSnapshot));
}

void CacheSnapshot::restore() const { copyOver(pathOf(kSnapshot), pathOf(kCaches)); }

std::vector<std::string> CacheSnapshot::files(std::string_view suffix) const {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pathOf(kSnapshot))) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.ends_with(suffix)) continue;
    // The name leads to where a round finds the file, so scratch replaces cache-snapshot at the
    // front; texts() turns this around again.
    files.push_back((kCaches / entry.path().lexically_relative(pathOf(kSnapshot))).string());
  }
  return files;
}

std::vector<std::string> CacheSnapshot::texts(std::string_view suffix) const {
  std::vector<std::string> texts;
  for (const std::string& file : files(suffix)) {
    texts.push_back(FuzzRound::read((kSnapshot / fs::path(file).lexically_relative(kCaches)).string()));
  }
  return texts;
}
