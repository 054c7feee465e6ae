#include "QAVPLMDictionary/NYXDicTools/Environment.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/system/QAVEnvironment.h"
#include "platform/system/QAVFileSystem.h"

namespace {

bool readAndAnnounce(const char* variable, const char* announcement) {
  const bool isOn = isVariableSet(variable);
  if (isOn) writeLineToStandardOutput(announcement);
  return isOn;
}

}  // namespace

bool isVariableSet(const char* name) { return QAVGetEnv(name) != nullptr; }

QAVUnicodeString variableValue(const char* name) { return QAVGetEnv(name); }

QAVUnicodeString outputDirectoryFromEnvironment() {
  for (const char* variable : {"PWX_RQT_OUT", "QAVTemp"}) {
    if (isVariableSet(variable)) return variableValue(variable);
  }
  return QAVGetTempDirectory();
}

unsigned char Nyx_IncrementalDictionaryLoading() {
  static const bool isOn =
      readAndAnnounce("NYXDIC_BuildStreamCacheByPackage", "  INCREMENTAL LOADING OF SCHEMAS DICTIONARY ");
  return isOn;
}

unsigned char Nyx_InstanceTypeProject_PathTypeMappingSuppressed() {
  static const bool isOn = readAndAnnounce("ZEPHRAN_PATHTYPE", " PATH TYPE MAPPING SUPPRESSED ");
  return isOn;
}

unsigned char Nyx_InstanceTypeProject_RoleAndCategoryReplaced() {
  static const bool isOn =
      readAndAnnounce("ZEPHRAN_ROLEREPLACED", "  ZEPHRAN: NO MORE ROLE / CATEGORY SET ON OLD PATHS ");
  return isOn;
}

unsigned char Nyx_InstanceTypeProject_BasicsMappingSuppressed() { return true; }
unsigned char Nyx_InstanceTypeProject_InstanceTypeMappingSuppressed() { return true; }
unsigned char Nyx_InstanceTypeProject_InstanceTypeMappingSuppressed_Traces() { return true; }
