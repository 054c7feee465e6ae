#pragma once

// The ways into the knowledge library. Each object is made at its first use and lasts as long as the process, so no
// handle given here is ever empty. Nothing is guarded: callers serialise their calls.

#include "platform/knowledge/QAVKnowledgeFwd.h"

struct QAVGlobalFunctions {
  static QAVITypeDictionary_var GetTypeDictionary();
  /// The same dictionary.
  static QAVITypeDictionaryInternal_var GetTypeDictionaryInternal();
};

struct QAVHwoGlobalFunctions {
  static QAVIParmDictionary_var GetParmDictionary();
  static QAVIHwoParmFactory_var GetVolatileFactory();
  static QAVIHwoExpressionFactory_var GetVolatileExpressionFactory();
};

struct QAVBRGlobalFunctions {
  static QAVIBRExecutionServices_var GetBRExecutionServicesLevel1();
};
