#pragma once

#include <string_view>

#include "platform/component/QAVBaseUnknown.h"

/// Makes a new object, with one reference for the caller.
using QAVClassFactory = QAVBaseUnknown* (*)();

/// Lets a class be created by name; a later registration of the name replaces the earlier one. It may be called from
/// any static initialiser, and gives true so that it can be one.
bool QAVRegisterClass(std::string_view className, QAVClassFactory factory);

template <class Class>
bool QAVRegisterClass() {
  return QAVRegisterClass(Class::ClassName(), []() -> QAVBaseUnknown* { return new Class; });
}

/// Creates an object of a registered class and gives it as an interface, with one reference. `E_FAIL` for an unknown
/// class, `E_NOINTERFACE` when it does not answer. Objects are never aggregated: `outer` must be null and `flags` 0.
HRESULT QAVCreateClassInstance(const char* className, IUnknown* outer, unsigned flags, const IID& iid, void** out);
