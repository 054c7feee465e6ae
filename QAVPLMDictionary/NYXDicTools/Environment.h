#pragma once

#include <string_view>

#include "platform/text/QAVUnicodeString.h"

/// Whether an environment variable is defined, whatever its value.
bool isVariableSet(const char* name);

/// The value of an environment variable as it stands; empty when it is not defined.
QAVUnicodeString variableValue(const char* name);

/// What an error line adds when the search path of the dictionary's files names no directory.
inline constexpr std::string_view kNoDictionaryPath = "QAVDictionaryPath is empty or not set";

/// Where traces and dumps go: `PWX_RQT_OUT`, else `QAVTemp`, else the platform's temporary directory.
QAVUnicodeString outputDirectoryFromEnvironment();

// Switches that other components ask. Each is 1 when its variable is defined. It is read at the first call, which
// announces a switch that is on on standard output.

/// `NYXDIC_BuildStreamCacheByPackage`
unsigned char Nyx_IncrementalDictionaryLoading();
/// `ZEPHRAN_PATHTYPE`
unsigned char Nyx_InstanceTypeProject_PathTypeMappingSuppressed();
/// `ZEPHRAN_ROLEREPLACED`
unsigned char Nyx_InstanceTypeProject_RoleAndCategoryReplaced();
/// These can no longer be switched off.
unsigned char Nyx_InstanceTypeProject_BasicsMappingSuppressed();
unsigned char Nyx_InstanceTypeProject_InstanceTypeMappingSuppressed();
unsigned char Nyx_InstanceTypeProject_InstanceTypeMappingSuppressed_Traces();
