#include "platform/knowledge/values/QAVVariant.h"

#include <limits>

HRESULT ConvertVariant(const VARIANT& variant, QAVUnicodeString& out) {
  if (const auto* text = std::get_if<QAVUnicodeString>(&variant.value)) {
    out = *text;
  } else if (const auto* truth = std::get_if<bool>(&variant.value)) {
    out = *truth ? "true" : "false";
  } else if (const auto* integer = std::get_if<int>(&variant.value)) {
    out.BuildFromNum(*integer);
  } else if (const auto* real = std::get_if<double>(&variant.value)) {
    out.BuildFromNum(*real);
  } else {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ConvertVariant(const VARIANT& variant, double& out) {
  if (const auto* text = std::get_if<QAVUnicodeString>(&variant.value)) return text->ConvertToNum(&out) ? S_OK : E_FAIL;
  if (const auto* truth = std::get_if<bool>(&variant.value)) {
    out = *truth;
  } else if (const auto* integer = std::get_if<int>(&variant.value)) {
    out = *integer;
  } else if (const auto* real = std::get_if<double>(&variant.value)) {
    out = *real;
  } else {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ConvertVariant(const VARIANT& variant, int& out) {
  using Limits = std::numeric_limits<int>;
  double real = 0;
  const bool fits = SUCCEEDED(ConvertVariant(variant, real)) && real >= Limits::min() && real <= Limits::max();
  if (!fits) return E_FAIL;
  out = static_cast<int>(real);
  return S_OK;
}

HRESULT ConvertVariant(const VARIANT& variant, bool& out) {
  const auto* text = std::get_if<QAVUnicodeString>(&variant.value);
  if (text && (text->Compare("true") || text->Compare("false"))) {
    out = text->Compare("true");
    return S_OK;
  }
  double real = 0;
  if (FAILED(ConvertVariant(variant, real))) return E_FAIL;
  out = real != 0;
  return S_OK;
}
