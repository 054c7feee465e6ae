#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"

/// Creates the elements of procedure and method files.
class NyxDicBehaveFactory : public NyxDicEmofFactory {
 public:
  NyxDicEmofElement* create(const QAVString& metaClass) override;
};
