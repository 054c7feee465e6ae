#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

struct NyxDicClass::Details {
  QAVUnicodeString abbreviation;
  QAVUnicodeString aggregatableTypes;
  QAVUnicodeString instantiationOwnerTypes;

  QAVUnicodeString createInstName;  ///< A name list.
  NyxDicLink<NyxDicGenericClass> instanceToCreate;
  bool isCreateInstNameSolved = false;

  NyxDicLink<NyxDicGenericClass> reference;
  bool isInstance = false;

  /// Both are inherited unless declared.
  std::optional<bool> isIdentificationExplicit;
  std::optional<bool> isStructured;
};
