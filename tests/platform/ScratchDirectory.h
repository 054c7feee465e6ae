/*
 * Gives a test its own directory under the temporary one and deletes it, contents included, when
 * the object goes; copying is barred because two owners would remove the same directory.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// A fresh directory that is removed with all it holds.
class ScratchDirectory {
 public:
  // mkdtemp replaces the six X in place, so it needs the string's own buffer.
  ScratchDirectory() : _root(testing::TempDir() + "platform-XXXXXX") { EXPECT_NE(mkdtemp(_root.data()), nullptr); }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(_root); }

  std::string path(const std::string& name) const { return _root + "/" + name; }

  /// Gives the path of the file.
  std::string write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream(path(name)) << text;
    return path(name);
  }

  // A missing file reads as an empty text, just like an empty one.
  std::string read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(path(name)).rdbuf();
    return text.str();
  }

 private:
  std::string _root;
};
