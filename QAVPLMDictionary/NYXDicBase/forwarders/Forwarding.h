#pragma once

// The implementation classes do not derive from the public interfaces. For each interface with operations of its own
// there is one class template that passes them on to the methods of the same name. The templates are stacked as the
// interfaces are: `Interface` is the most derived interface, and `Impl` the class that answers.

#include <concepts>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVForwarder.h"

#ifdef NYX_LIST_UNBUILT
template <class Impl>
[[deprecated("unbuilt")]] void nyxReportUnbuilt() {}
#define NYX_FORWARD_UNBUILT() (nyxReportUnbuilt<Impl>(), NYX_UNBUILT())
#else
#define NYX_FORWARD_UNBUILT() NYX_UNBUILT()
#endif

// clang-format off
#define NYX_FORWARD(call)                                                      \
  if constexpr (requires { { this->impl().call } -> std::same_as<HRESULT>; }) \
    return this->impl().call;                                                  \
  else                                                                         \
    return NYX_FORWARD_UNBUILT()

#define NYX_FORWARD_VALUE(call)                    \
  if constexpr (requires { this->impl().call; })   \
    return this->impl().call;                      \
  else                                             \
    (void)NYX_FORWARD_UNBUILT();                   \
  return {}

#define NYX_FORWARD_VOID(call)                     \
  if constexpr (requires { this->impl().call; })   \
    this->impl().call;                             \
  else                                             \
    (void)NYX_FORWARD_UNBUILT()
// clang-format on
