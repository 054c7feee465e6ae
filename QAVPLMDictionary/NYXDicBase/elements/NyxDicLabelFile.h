#pragma once

#include <string_view>

class NyxDicElement;

/// The message catalogue written beside an exported package. While one of these lives, every element written as XML
/// adds the line of its label to it.
class NyxDicLabelFile {
 public:
  /// Directs label lines to an open file, which the caller closes once this object is gone. 0 means none.
  explicit NyxDicLabelFile(unsigned file);
  ~NyxDicLabelFile();
  NyxDicLabelFile(const NyxDicLabelFile&) = delete;
  NyxDicLabelFile& operator=(const NyxDicLabelFile&) = delete;

  /// The file that label lines go to now; 0 when there is none.
  static unsigned current();

  /// Adds the element's line, when a label file is open. A failed write is not reported here: the file keeps it, and
  /// fails to close.
  static void addLine(const NyxDicElement& element, unsigned indent);

  /// The same for an object that is no element, from its XML tag, its key and its label.
  static void addLine(std::string_view tag, unsigned indent, std::string_view key, std::string_view label);

 private:
  unsigned _previous;
};
