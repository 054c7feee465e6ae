#pragma once

#include <functional>
#include <string_view>

#include "platform/component/HRESULT.h"

/// Creates or replaces a file and has `write` fill it through its descriptor. A failure gives an error line, and leaves
/// what was written.
HRESULT writeReportFile(std::string_view path, const std::function<HRESULT(unsigned int file)>& write);
