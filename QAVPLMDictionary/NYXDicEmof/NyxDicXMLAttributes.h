#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "platform/collections/QAVLists.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicTagWriter;

/// The XML attributes of one element, in the order they are written. It knows which values a writer has yet to escape,
/// which the two plain lists of `GetAllAttributes` cannot tell.
class NyxDicXMLAttributes {
 public:
  /// `isDetailed` is the flag of `GetAllAttributes`. The writers leave it off.
  explicit NyxDicXMLAttributes(bool isDetailed = false) : _isDetailed(isDetailed) {}

  bool isDetailed() const { return _isDetailed; }

  /// Adds a value as it is stored.
  void add(std::string_view name, std::string_view value) { _pairs.push_back({std::string(name), std::string(value)}); }
  void add(std::string_view name, long long number) { add(name, std::to_string(number)); }
  void add(std::string_view name, const std::same_as<NyxDicIdentificator> auto& value) { add(name, value.view()); }

  /// Adds a value that writers leave alone; see `NyxDicObj::addUnderUnsafeRule`.
  void addVerbatim(std::string_view name, std::string_view value) {
    _pairs.push_back({std::string(name), std::string(value), true});
  }

  bool contains(std::string_view name) const;

  void appendTo(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values) const;

  /// Writes the pairs into the tag just opened.
  void writeTo(NyxDicTagWriter& writer) const;

 private:
  struct Pair {
    std::string name;
    std::string value;
    bool isVerbatim = false;
  };

  std::vector<Pair> _pairs;
  bool _isDetailed;
};
