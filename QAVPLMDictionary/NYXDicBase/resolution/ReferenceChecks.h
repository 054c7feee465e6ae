#pragma once

// Finding what a pending entry's uuid stands for, and checking it against the name recorded beside it.

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicQueue.h"
#include "platform/component/HRESULT.h"

class NyxDicObj;
class NyxDictionary;
struct NyxDicPendingEntry;

/// The element registered under the entry's uuid text. When there is none: null, after error lines that quote the
/// entry's position and after the call stack.
NyxDicObj* search_Obj(const NyxDictionary& dictionary, const NyxDicPendingEntry& entry, int position);

/// For each entry that has both a uuid and a name, the element of that uuid must bear that name. Every mismatch is
/// reported before `E_FAIL` is given.
HRESULT CheckRefNameIntegrity(NyxDictionary& dictionary, NyxDicQueue queue);

/// The same for entries whose texts are lists, which are compared word by word.
HRESULT CheckRefsNamesIntegrity(NyxDictionary& dictionary, NyxDicQueue queue);
