#pragma once

#include <string_view>

unsigned QAVGetProcessId();

/// Whether a process of that id exists, whoever owns it. False for 0.
bool QAVSysIsProcessAlive(unsigned processId);

/// Has `hook(argument)` called when the process exits normally: before the hooks registered earlier, and before the
/// destruction of the statics that exist now. A hook that is already waiting is not added again.
void QAVCallOnExit(int (*hook)(int), int argument);

/// Writes the reason and the crash report (`QAVAbendInfo`) to standard error, and aborts.
[[noreturn]] void QAVTerminate(std::string_view reason = {});
