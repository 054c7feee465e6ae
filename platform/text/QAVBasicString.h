#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/QAVTextAlgorithms.h"

/// What the platform's string classes have in common: UTF-8 bytes in a `std::string`, ordered as unsigned bytes.
///
/// The named operations count characters, from 0; `size()` and `view()` deal in bytes. A string converts to
/// `std::string_view`, so a function that only reads a text takes that and accepts every kind.
template <class Self>
class QAVBasicString {
 public:
  enum QAVSearchMode { QAVSearchModeForward, QAVSearchModeBackward };
  enum QAVStripMode { QAVStripModeLeading, QAVStripModeTrailing, QAVStripModeBoth, QAVStripModeAll };

  QAVBasicString() = default;
  /// A null pointer gives the empty text.
  QAVBasicString(const char* text) : _text(qav::text::viewOf(text)) {}
  QAVBasicString(const char* bytes, std::size_t size) : _text(bytes ? std::string_view(bytes, size) : "") {}
  explicit QAVBasicString(std::string_view text) : _text(text) {}
  explicit QAVBasicString(std::string&& text) : _text(std::move(text)) {}

  std::string_view view() const { return _text; }
  operator std::string_view() const { return _text; }
  const std::string& str() const { return _text; }
  const char* c_str() const { return _text.c_str(); }
  bool empty() const { return _text.empty(); }
  std::size_t size() const { return _text.size(); }
  void clear() { _text.clear(); }
  /// Replaces the text, reusing the storage.
  Self& assign(std::string_view text) {
    _text.assign(text);
    return self();
  }

  /// The NUL-terminated bytes, valid until the string changes. Never null.
  const char* ConvertToChar() const { return _text.c_str(); }
  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  int GetLengthInChar() const { return static_cast<int>(qav::text::characterCount(_text)); }

  Self& Append(const char* text) { return Append(qav::text::viewOf(text)); }
  Self& Append(std::string_view text) {
    _text.append(text);
    return self();
  }
  Self& Append(char c) {
    _text.push_back(c);
    return self();
  }
  Self& operator+=(const char* text) { return Append(text); }
  Self& operator+=(std::string_view text) { return Append(text); }
  Self& operator+=(std::same_as<char> auto c) { return Append(c); }

  /// Not an ordering: 2 for identical texts, 1 for texts that differ only by case, 0 otherwise.
  int Compare(std::string_view other) const { return view() == other ? 2 : qav::text::equalIgnoringCase(_text, other); }

  /// The position of `piece`, or -1. The search skips `start` characters, at the end of the text when going backward.
  int SearchSubString(std::string_view piece, int start = 0, QAVSearchMode mode = QAVSearchModeForward) const {
    const std::size_t found = mode == QAVSearchModeForward
                                  ? view().find(piece, offsetOf(start))
                                  : view().substr(0, offsetOf(GetLengthInChar() - start)).rfind(piece);
    return found == std::string_view::npos ? -1 : static_cast<int>(qav::text::characterCount(view().substr(0, found)));
  }

  /// Up to `count` characters from position `start`.
  Self SubString(int start, int count) const {
    const std::string_view tail = view().substr(offsetOf(start));
    return Self(tail.substr(0, qav::text::byteOffset(tail, static_cast<std::size_t>(std::max(count, 0)))));
  }

  /// Replaces every occurrence of `piece`; gives the position of the first one, or -1.
  int ReplaceSubString(std::string_view piece, std::string_view replacement) {
    const int first = piece.empty() ? -1 : SearchSubString(piece);
    if (first >= 0) _text = qav::text::replaceAll(_text, piece, replacement);
    return first;
  }

  /// A copy without the given character at its start, at its end, at both or anywhere.
  [[nodiscard]] Self Strip(QAVStripMode mode = QAVStripModeTrailing, char c = ' ') const {
    std::string text = _text;
    if (mode == QAVStripModeAll) std::erase(text, c);
    if (mode != QAVStripModeLeading) text.erase(text.find_last_not_of(c) + 1);
    if (mode != QAVStripModeTrailing) text.erase(0, text.find_first_not_of(c));
    return Self(std::move(text));
  }

  void ToUpper() { std::transform(_text.begin(), _text.end(), _text.begin(), qav::text::toUpper); }
  void ToLower() { std::transform(_text.begin(), _text.end(), _text.begin(), qav::text::toLower); }

  /// Reads the decimal number that starts the text. Gives 0, and leaves `*value` alone, when there is none.
  template <class Number>
  int ConvertToNum(Number* value) const {
    return value && qav::text::parseNumber(_text, *value);
  }
  /// Replaces the text by a number in decimal.
  Self& BuildFromNum(std::integral auto value) { return assign(std::to_string(value)); }
  Self& BuildFromNum(double value) { return assign(qav::text::formatReal(value)); }

  friend bool operator==(const Self& a, const Self& b) { return a.view() == b.view(); }
  friend bool operator==(const Self& a, const char* b) { return a.view() == qav::text::viewOf(b); }
  friend bool operator==(const Self& a, std::string_view b) { return a.view() == b; }
  friend std::strong_ordering operator<=>(const Self& a, const Self& b) { return a.view() <=> b.view(); }
  friend std::strong_ordering operator<=>(const Self& a, const char* b) { return a.view() <=> qav::text::viewOf(b); }
  friend std::strong_ordering operator<=>(const Self& a, std::string_view b) { return a.view() <=> b; }

  /// A sum has the type of its leftmost platform string.
  template <class Left, class Right>
  requires std::same_as<std::remove_cvref_t<Left>, Self> && requires(Self sum, const Right& right) { sum += right; }
  friend Self operator+(Left&& left, const Right& right) {
    Self sum(std::forward<Left>(left));
    sum += right;
    return sum;
  }
  template <class Left, std::same_as<Self> Right>
  requires(!requires(const Left& left) { left.ConvertToChar(); }) && requires(Self sum, const Left& left) {
    sum += left;
  }
  friend Self operator+(const Left& left, const Right& right) {
    Self sum;
    sum += left;
    sum += right;
    return sum;
  }

  friend std::ostream& operator<<(std::ostream& out, const Self& text) { return qav::text::print(out, text.view()); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  std::size_t offsetOf(int character) const {
    return qav::text::byteOffset(_text, static_cast<std::size_t>(std::max(character, 0)));
  }

  std::string _text;
};
