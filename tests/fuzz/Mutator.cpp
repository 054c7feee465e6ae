// Random bytes rarely leave XML well-formed, and the parser would turn nearly every input away. So most mutations move
// whole pieces within the input instead: names then refer to the wrong things, and elements turn up in odd places.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t maxSize);

namespace {

using Pieces = std::vector<std::string_view>;

Pieces linesOf(std::string_view text) {
  Pieces lines;
  for (std::size_t end = 0; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end + 1));
  }
  return lines;
}

/// Each ` name="value"`, or each value alone.
Pieces attributesOf(std::string_view text, bool withName) {
  Pieces pieces;
  for (std::size_t equals = 0; (equals = text.find("=\"")) != text.npos;) {
    const std::size_t end = text.find('"', equals + 2);
    if (end == text.npos) break;
    const std::size_t start = withName ? std::min(text.rfind(' ', equals), equals) : equals + 2;
    pieces.push_back(text.substr(start, end + withName - start));
    text.remove_prefix(end + 1);
  }
  return pieces;
}

/// The text with one piece replaced by another, preceded by another, or left out.
std::string rearranged(std::string_view text, const Pieces& pieces, std::minstd_rand& random) {
  const std::string_view target = pieces[random() % pieces.size()];
  const std::string_view other = pieces[random() % pieces.size()];
  const auto edit = random() % 4;
  return std::string(text).replace(target.data() - text.data(), edit == 0 ? 0 : target.size(), edit == 1 ? "" : other);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const auto sort = random() % 6;
  const Pieces pieces = sort == 0 ? Pieces() : sort <= 2 ? linesOf(text) : attributesOf(text, sort == 3);
  if (pieces.empty()) return LLVMFuzzerMutate(bytes, size, maxSize);
  return rearranged(text, pieces, random).copy(reinterpret_cast<char*>(bytes), maxSize);
}
