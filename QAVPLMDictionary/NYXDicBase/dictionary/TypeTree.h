#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

/// Appends `root` and what hangs below it, depth first, and beside each element its depth, 0 for the root.
///
/// Below a type come its sub types, then its extensions, then, in the tree of a class, its disciplines; each group is
/// sorted by name. `extensionsOnly` leaves out the first and the last group. An extension has only its sub extensions
/// below it. A `maxDepth` of -1 stands for 999.
void listTypeTree(NyxDicObj& root, int maxDepth, bool extensionsOnly, QAVRawCollint& depths,
                  QAVListPtrNyxDicObj& elements);
