#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

class NyxDicPackage;

/// A package behind the interface of an element, for `GetOwnedBy` of the elements that it declares. A package does not
/// answer a query for `WEMIDicElement`; this handle answers every query as the package does.
WEMIDicElement_var packageAsElement(NyxDicPackage& package);
