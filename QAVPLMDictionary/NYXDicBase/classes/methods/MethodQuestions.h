#pragma once

// The two questions that callers ask of the methods of a type. A class, an extension or a discipline answers, or names
// another to ask: a super, a scope, what it was made from. Such a chain can be as long as a file likes, so it is
// followed in a loop.

#include <string_view>

#include "platform/component/HRESULT.h"

class NyxDicElement;
class NyxDicProcedure;

/// The procedure that implements a usage of a method type on `type`, without a reference. Not finding one is `S_OK` or
/// `S_FALSE`, depending on who gave the last answer: look at `procedure`.
HRESULT findProcedure(NyxDicElement& type, std::string_view methodType, std::string_view usage,
                      NyxDicProcedure*& procedure);

/// Whether `type` implements the method type. False after a failure.
HRESULT findMethodSupport(NyxDicElement& type, std::string_view methodType, unsigned char& isSupported);
