/*
 * Captures the addresses of the calling thread's stack on construction and turns them into text on
 * request. Symbols are looked up in GetFrame, which Print calls for the frames in order.
 */
#include "platform/system/QAVStackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text/QAVOmxTextStream.h"

QAVStackTrace::QAVStackTrace() {
  constexpr int maxFrames = 128;
  _frames.resize(maxFrames);
  // The vector shrinks to the number of addresses stored; a stack deeper than the limit loses its
  // outermost frames.
  _frames.resize(static_cast<std::size_t>(backtrace(_frames.data(), maxFrames)));
}

QAVUnicodeString QAVStackTrace::GetFrame(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= _frames.size()) return {};
  const void* address = _frames[static_cast<std::size_t>(number)];
  QAVOmxTextStream text;
  if (Dl_info symbol; dladdr(address, &symbol) != 0) {
    // Demangling gives null for a plain C name, which is then written as it is. The buffer comes
    // from malloc, hence the free once its text is appended.
    char* readable = symbol.dli_sname ? abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr) : nullptr;
    text << (readable ? readable : symbol.dli_sname ? symbol.dli_sname : "?") << " in " << symbol.dli_fname << ' ';
    std::free(readable);
  }
  text << '[' << address << ']';
  return QAVUnicodeString(text.view());
}

void QAVStackTrace::Print() const {
  for (int number = 0; number < static_cast<int>(_frames.size()); ++number) {
    std::fprintf(stderr, "#%d %s\n", number, GetFrame(number).c_str());
  }
}
