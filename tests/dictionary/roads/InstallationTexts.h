#pragma once

#include <regex>

#include "tests/support/process/Installation.h"

/// The root elements of all the package, procedure and method files of an installation, by file name.
inline std::map<std::string, std::string> packageTextsOf(const Installation& site) {
  std::map<std::string, std::string> texts;
  for (const std::string& file : site.files("metadata")) {
    if (!file.ends_with(".metadata") && !file.ends_with(".proc") && !file.ends_with(".meth")) continue;
    texts[file] = std::regex_replace(site.read(file), std::regex(R"(<\?xml.*\?>)"), "");
  }
  return texts;
}
