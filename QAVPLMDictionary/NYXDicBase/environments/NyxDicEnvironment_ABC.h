#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicSerializable.h"

class NyxDicIdentificator;

/// An environment as a package sees it: something to add its name to.
class NyxDicEnvironment_ABC : public NyxDicSerializable {
 public:
  /// Makes the package usable, and on request authoring too.
  virtual void addPackage(const NyxDicIdentificator& packageName, bool isAuthoring) = 0;
};
