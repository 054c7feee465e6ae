/*
 * Reads a fixed set of environment variables into one object of const members, so that later code
 * asks a plain field instead of the environment. The default member initializers do the reading,
 * in order of declaration, when the single instance is constructed. `get` constructs it through
 * `create` on its first call, and a reference at namespace scope in the source file makes that
 * call while the library's statics are initialized. A new switch needs only a new member with its
 * initializer.
 */
#pragma once

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/EnvironmentVariable.h"

/// The environment variables that are read while the library loads; later changes are not seen. A flag is on when its
/// variable is defined, whatever its value. The trace switches are in `NyxDicTraceConfig`.
struct NyxDicLoadSwitches {
  // The local static makes the order of static initialization irrelevant: an initializer elsewhere
  // that asks for a switch earlier constructs the instance then, and later calls find it. The
  // language also guarantees that concurrent first calls run `create` once.
  static const NyxDicLoadSwitches& get() {
    static const NyxDicLoadSwitches& instance = create();
    return instance;
  }

  // Loading
  const bool forgetBehaveDictionary = isVariableSet("NYXDIC_ForgetBehaveDictionary");
  const bool dontLoadAllProcedures = isVariableSet("NYXDIC_DontLoadAllProcedures");
  const bool activateLoadPackageIfNeeded = isVariableSet("NYXDIC_Incremental_ActivateLoadPackageIfNeeded");
  const bool smartGetClassFromTypeId = isVariableSet("NYXDIC_SmartGetClassFromTypeId");
  const bool allowDictionaryLevel = isVariableSet("NYXDIC_AllowDictionaryLevel");
  const bool rememberWEMAdminSchema = isVariableSet("NYXDIC_RememberWEMAdminSchema");
  const QAVUnicodeString starterPackages = variableValue("NYXDIC_StarterPackages");
  const QAVUnicodeString temporaryDirectory = variableValue("QAVTemp");

  // The file provider
  const NyxDicStrings loadPackages = EnvironmentVariable("NYXDIC_LOAD_PACKAGES").split(";");
  const bool providerNoReadKernel = isVariableSet("NYXDIC_TSTProviderIncrementalLoading_NoReadKernel");
  const QAVUnicodeString providerStarterPackages =
      variableValue("NYXDIC_TSTProviderIncrementalLoading_StarterPackages");

  // Caches
  const QAVUnicodeString streamCacheDirectory = variableValue("NYXDIC_StreamCacheDirectory");
  const QAVUnicodeString metadataStreamCacheName = variableValue("NYXDIC_MetadataStreamCacheName");
  const QAVUnicodeString adminStreamCacheName = variableValue("NYXDIC_AdminStreamCacheName");
  const QAVUnicodeString testMetadataCacheId = variableValue("TST_NYXDIC_MetadataCacheId");
  const QAVUnicodeString testServerId = variableValue("TST_NYXDIC_ServerId");
  const bool forgetBuildCacheCompleteStream = isVariableSet("NYXDIC_ForgetBuildCacheCompleteStream");
  const bool logLoadedCache = isVariableSet("NYXDIC_LOG_LOADED_CACHE");

  // Elements
  const bool mapAttribute = isVariableSet("NYXDIC_ZEPHRAN_MapAttribute");
  const bool enableEmptyStringAsDefaultValue = isVariableSet("NYXDIC_EnableEmptyStringAsDefaultValue");
  // Same variable as the flag above, read here for its text: the flag tells whether it is defined,
  // this member what it was set to.
  const QAVUnicodeString emptyStringAsDefaultValueText = variableValue("NYXDIC_EnableEmptyStringAsDefaultValue");
  const bool enableUnauthorizedDisciplines = isVariableSet("NYXDIC_EnableUnauthorizedDisciplines");
  const bool vaultNoHack = isVariableSet("HWO_VAULT_NO_HACK");
  const bool rememberModelerName = isVariableSet("NYXDIC_REMEMBER_ModelerName");
  const bool buildNlsResourceFile = isVariableSet("NYXDIC_BuildNlsResourceFile");

  // Diagnostics
  const QAVUnicodeString debugName = variableValue("NyxDebugName");
  const bool newTypingTraces = isVariableSet("HWO_NEWTYPING_TRACES");
  const bool timeSAX2Handler = isVariableSet("PERFO_NyxDicXMLSAX2Handler");
  const bool forceDisplayMsgBox = isVariableSet("NYXDIC_ForceDisplayMsgBox");

 private:
  // Defined in the source file, so that how the instance is allocated and how long it lives is
  // decided there and not in the inline `get`.
  static const NyxDicLoadSwitches& create();
};
