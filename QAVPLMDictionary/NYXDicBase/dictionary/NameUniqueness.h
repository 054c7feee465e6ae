#pragma once

#include "platform/component/HRESULT.h"

class NyxDicObj;
class NyxDictionary;

/// Writes error lines about the elements that share this one's name and should not: types among types, enumerations
/// among enumerations, and an attribute among those that its owner sees. Fails for the first two only.
HRESULT reportDuplicateNames(const NyxDictionary& dictionary, const NyxDicObj& element);
