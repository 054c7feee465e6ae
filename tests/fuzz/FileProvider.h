#pragma once

#include "tests/fuzz/FuzzRound.h"

/// Fills the round's dictionary from the installation's files as `NYXDictionaryFactory` does, with a new dictionary
/// for the factory, then asks it about the environments and the modelers that this gave.
void loadThroughFileProvider(FuzzRound& round);
