#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicStrings.h"

/// The value that an environment variable had at construction, without its quotes and apostrophes, and trimmed. An
/// undefined variable is an empty one.
class EnvironmentVariable : public NyxDicSerializable, public NyxDicNonCopyable {
 public:
  explicit EnvironmentVariable(const QAVUnicodeString& name);

  const QAVUnicodeString& value() const { return _value; }
  bool enabled() const { return !_value.empty(); }
  bool disabled() const { return _value.empty(); }
  bool contains(std::string_view text) const;

  /// As `mq::string_algo::split`.
  NyxDicStrings split(std::string_view separator) const;
  NyxDicStrings split(std::string_view separator1, std::string_view separator2) const;

  /// The value without its trailing backslashes, then without its trailing slashes.
  QAVUnicodeString toPath() const;

  void serialize(QAVOmxTextStream& stream) const override;

 private:
  QAVUnicodeString _name;
  QAVUnicodeString _value;
};
