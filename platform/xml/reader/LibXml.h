#pragma once

// Conveniences over libxml2. Only this folder includes that library, and no public header includes this folder.

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <string_view>

#include "platform/text/QAVTextAlgorithms.h"

namespace qav::xml {

/// Owns an object of libxml2, given the function that frees it.
template <class Object, void (*destroy)(Object*)>
using Owned = std::unique_ptr<Object, std::integral_constant<void (*)(Object*), destroy>>;

inline std::string_view viewOf(const xmlChar* text) { return text::viewOf(reinterpret_cast<const char*>(text)); }
inline std::string_view viewOf(const xmlChar* first, const xmlChar* last) {
  return {reinterpret_cast<const char*>(first), static_cast<std::size_t>(last - first)};
}

inline std::string_view messageOf(const xmlError& error) { return text::trimmed(text::viewOf(error.message)); }

/// An error callback for a `Receiver` with the operation `receive(const xmlError&)`. It converts to the callback type
/// of any release of libxml2, which differ in constness.
template <class Receiver, void (Receiver::*receive)(const xmlError&)>
inline constexpr auto errorCallback =
    [](void* receiver, auto* error) { (static_cast<Receiver*>(receiver)->*receive)(*error); };

/// While it lives, takes the errors that libxml2 has no context for on this thread, and would print.
class ErrorCapture {
 public:
  ErrorCapture(void* receiver, xmlStructuredErrorFunc callback)
      : _previousReceiver(xmlStructuredErrorContext), _previousCallback(xmlStructuredError) {
    xmlSetStructuredErrorFunc(receiver, callback);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;
  ~ErrorCapture() { xmlSetStructuredErrorFunc(_previousReceiver, _previousCallback); }

 private:
  void* _previousReceiver;
  xmlStructuredErrorFunc _previousCallback;
};

}  // namespace qav::xml
