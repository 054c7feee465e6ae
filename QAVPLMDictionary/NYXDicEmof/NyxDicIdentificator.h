#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "platform/text/QAVOmxUTF8String.h"
#include "platform/text/QAVString.h"
#include "platform/text/QAVUnicodeString.h"

class QAVOmxTextStream;

/// The name of an element: one pointer to a shared, immutable UTF-8 text.
///
/// Building one costs an allocation and a hash of the text (the empty name costs nothing), copying it an increment,
/// and two different names are nearly always told apart by their hashes. To search a table with a text at hand, pass
/// a `std::string_view` rather than build a name. Counts are not atomic.
class NyxDicIdentificator {
  struct Block;

 public:
  class Borrowed;

  NyxDicIdentificator() = default;
  explicit NyxDicIdentificator(std::string_view text);
  NyxDicIdentificator(const char* text) : NyxDicIdentificator(std::string_view(text ? text : "")) {}
  NyxDicIdentificator(const char* text, char /*splitCharacter*/) : NyxDicIdentificator(text) {}
  NyxDicIdentificator(const QAVUnicodeString& text) : NyxDicIdentificator(text.view()) {}
  explicit NyxDicIdentificator(const QAVString& text) : NyxDicIdentificator(text.view()) {}
  explicit NyxDicIdentificator(const QAVOmxUTF8String& text) : NyxDicIdentificator(text.view()) {}

  /// The four texts, one after the other.
  NyxDicIdentificator(const NyxDicIdentificator& first, const NyxDicIdentificator& second,
                      const NyxDicIdentificator& third, const NyxDicIdentificator& fourth);

  NyxDicIdentificator(const NyxDicIdentificator& other) noexcept : _block(other._block) {
    if (_block) ++_block->references;
  }
  NyxDicIdentificator(NyxDicIdentificator&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
  NyxDicIdentificator& operator=(NyxDicIdentificator other) noexcept {
    std::swap(_block, other._block);
    return *this;
  }
  ~NyxDicIdentificator() {
    if (_block && --_block->references == 0) destroy(_block);
  }

  /// The text as a value that many elements repeat, such as the name of a type or a default value: it shares its block
  /// with the same text made a moment before this way. Each element's own name is better made by the constructor, as
  /// names seldom repeat.
  static NyxDicIdentificator shared(std::string_view text);

  static NyxDicIdentificator null() { return {}; }
  bool IsNull() const { return _block == nullptr; }

  /// The text, good as long as a name shares it.
  std::string_view view() const { return _block ? std::string_view(_block->text(), _block->size()) : ""; }
  const char* c_str() const { return _block ? _block->text() : ""; }

  QAVUnicodeString asQUS() const { return QAVUnicodeString(view()); }
  QAVString asInefficientQAVString() const { return QAVString(view()); }
  QAVOmxUTF8String asUTF8String() const { return QAVOmxUTF8String(view()); }

  /// The 16-bit ELF hash that callers know names by, computed at each call. Tables use `fullHash`.
  unsigned short hash() const;
  std::uint32_t fullHash() const { return _block ? _block->hash : nyxHashText({}); }

  /// -1, 0 or 1 by unsigned bytes: the order of every sorted list of names.
  static int StrCompare(const NyxDicIdentificator& a, const NyxDicIdentificator& b);

  bool operator==(const NyxDicIdentificator& other) const {
    return _block == other._block || (fullHash() == other.fullHash() && view() == other.view());
  }
  [[gnu::always_inline]] bool operator==(std::string_view text) const { return isText(text); }
  bool operator==(const char* text) const { return isText(text ? text : ""); }
  bool operator==(const QAVUnicodeString& text) const { return isText(text.view()); }
  bool operator==(const QAVString& text) const { return isText(text.view()); }
  bool operator<(const NyxDicIdentificator& other) const { return view() < other.view(); }

  void dump(QAVOmxTextStream& stream) const;

 private:
  /// The text and a NUL follow the block in the same allocation. Ten bytes rather than twelve: most names then fit a
  /// block of the pool one size smaller.
  struct [[gnu::packed]] Block {
    /// The length of a text of this length or more is kept in the four bytes ahead of the block.
    static constexpr std::uint16_t longText = 0xFFFF;

    std::uint32_t references;
    std::uint32_t hash;
    std::uint16_t length;

    char* text() { return reinterpret_cast<char*>(this + 1); }
    std::size_t size() const { return length != longText ? length : longSize(); }
    [[gnu::noinline]] std::size_t longSize() const;

    /// The block, the text and its NUL, and a long length.
    static std::size_t allocationSize(std::size_t textSize);
    static bool isLong(std::size_t textSize) { return textSize >= longText; }
  };
  static_assert(sizeof(Block) == 10);

  NyxDicIdentificator(std::string_view text, std::uint32_t hash);

  [[gnu::always_inline]] bool isText(std::string_view text) const { return isText(_block, text); }
  /// Compares the length of the block first, which tells a short text from any other but a long one. Inlined: it
  /// confirms the match of every search by name.
  [[gnu::always_inline]] static bool isText(Block* block, std::string_view text) {
    if (!block) return text.empty();
    if (block->length == Block::longText) [[unlikely]]
      return std::string_view(block->text(), block->longSize()) == text;
    return block->length == text.size() && nyxHasSameBytes(block->text(), text.data(), text.size());
  }

  static void destroy(Block* block);
  [[gnu::noinline]] static void destroyLong(Block* block);

  Block* _block = nullptr;
};

/// A name that something else keeps alive, by the address of its shared text alone: it counts no reference, so that a
/// table can keep it in a word beside other bits. It compares with a text as the name does.
class NyxDicIdentificator::Borrowed {
 public:
  explicit Borrowed(const NyxDicIdentificator& name) : _block(name._block) {}
  static Borrowed at(std::uintptr_t address) { return Borrowed(reinterpret_cast<Block*>(address)); }

  std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(_block); }
  [[gnu::always_inline]] bool operator==(std::string_view text) const { return isText(_block, text); }

 private:
  explicit Borrowed(Block* block) : _block(block) {}

  Block* _block;
};

/// A template, so that a plain text is never turned into a name just to be printed.
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const std::same_as<NyxDicIdentificator> auto& name) {
  name.dump(stream);
  return stream;
}

template <>
struct std::hash<NyxDicIdentificator> {
  std::size_t operator()(const NyxDicIdentificator& name) const noexcept { return name.fullHash(); }
};
