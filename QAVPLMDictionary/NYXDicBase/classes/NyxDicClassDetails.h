/*
 * Extends the block of rare fields of every generic class with those of a class, so that one block
 * serves both levels and a class without a block carries none of these fields.
 */
#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicReplaceableChild.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

struct NyxDicClass::Details : NyxDicGenericClass::Details {
  QAVUnicodeString abbreviation;
  QAVUnicodeString aggregatableTypes;
  QAVUnicodeString instantiationOwnerTypes;

  QAVUnicodeString createInstName;  ///< A name list.
  NyxDicLink<NyxDicGenericClass> instanceToCreate;
  bool isCreateInstNameSolved = false;

  NyxDicLink<NyxDicGenericClass> reference;
  bool isInstance = false;

  NyxDicReplaceableChild<NyxDicIdentifierSet> identifierSet;

  /// Both are inherited unless declared.
  std::optional<bool> isIdentificationExplicit;
  // An empty optional means undeclared, which is not the same as a declared false.
  std::optional<bool> isStructured;
};
