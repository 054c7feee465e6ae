#pragma once

#include <variant>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A value as scripts pass it: nothing, a truth value, a number or a text.
struct VARIANT {
  std::variant<std::monostate, bool, int, double, QAVUnicodeString> value;
};

/// These fail, leaving `out` alone, when the value has no such form. A real is cut to an integer, any number but 0 is
/// true, and so is the text "true" in any case.
HRESULT ConvertVariant(const VARIANT& variant, QAVUnicodeString& out);
HRESULT ConvertVariant(const VARIANT& variant, int& out);
HRESULT ConvertVariant(const VARIANT& variant, double& out);
HRESULT ConvertVariant(const VARIANT& variant, bool& out);
