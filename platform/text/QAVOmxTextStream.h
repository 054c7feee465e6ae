#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/text/QAVTextAlgorithms.h"

/// Builds a text in memory with `<<`. Far lighter than a standard stream, and blind to the locale.
///
/// To make a type printable, declare `QAVOmxTextStream& operator<<(QAVOmxTextStream&, const Type&)`.
class QAVOmxTextStream {
 public:
  using Manipulator = QAVOmxTextStream& (*)(QAVOmxTextStream&);

  std::string_view view() const { return _text; }
  const std::string& str() const { return _text; }
  const char* c_str() const { return _text.c_str(); }
  bool empty() const { return _text.empty(); }
  std::size_t size() const { return _text.size(); }
  void clear() { _text.clear(); }

  QAVOmxTextStream& operator<<(std::string_view text) & {
    _text.append(text);
    return *this;
  }
  /// A null pointer writes nothing.
  QAVOmxTextStream& operator<<(const char* text) & { return *this << qav::text::viewOf(text); }
  QAVOmxTextStream& operator<<(const void* address) &;
  QAVOmxTextStream& operator<<(Manipulator manipulator) & { return manipulator(*this); }

  /// Only `char` is written as a character: `unsigned char`, `bool` and enumerators are numbers.
  template <class Value>
  requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> QAVOmxTextStream& operator<<(Value value) & {
    if constexpr (std::is_same_v<Value, char>) {
      _text.push_back(value);
    } else if constexpr (std::is_enum_v<Value>) {
      _text += std::to_string(+static_cast<std::underlying_type_t<Value>>(value));
    } else if constexpr (std::is_integral_v<Value>) {
      _text += std::to_string(+value);
    } else {
      _text += qav::text::formatReal(value);
    }
    return *this;
  }

  /// The manipulator that ends a line.
  static QAVOmxTextStream& endl(QAVOmxTextStream& stream) { return stream << '\n'; }

 private:
  std::string _text;
};

/// Lets a temporary stream take whatever a named one takes, and keep its type along the chain.
template <std::derived_from<QAVOmxTextStream> Stream, class Value>
requires(!std::is_reference_v<Stream>) Stream && operator<<(Stream&& stream, const Value& value) {
  stream << value;
  return std::forward<Stream>(stream);
}
