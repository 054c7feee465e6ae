#pragma once

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDictionary;

/// Loads package files with their prerequisites, and has their references resolved. All or nothing: after `E_FAIL` no
/// package that this call began to read is left.
///
/// The packages that a file uses are read in the same round as the file; the modeler that it belongs to in the next.
/// There are three rounds at most.
///
/// - `iPackFileName`: a name list; a name without extension means a ".metadata" file.
/// - `iDirNames`: directories to search first, separated by ";". When empty, the dictionary's load source decides.
/// - `iErrorIfNotFound`: a file that is missing in the first round fails the load.
/// - `buildTimeMode`: namespaces are checked, and the packages that are to be checked are validated.
/// - `processComments`: comments are read; with 0 they are skipped.
HRESULT WemDicFromXMLSAXReader(NyxDictionary* iDictionary, const QAVUnicodeString& iPackFileName,
                               const QAVUnicodeString& iDirNames, unsigned char iErrorIfNotFound,
                               unsigned char buildTimeMode, int processComments);
