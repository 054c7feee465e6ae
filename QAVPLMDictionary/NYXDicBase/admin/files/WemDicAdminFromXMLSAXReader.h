#pragma once

#include "platform/component/HRESULT.h"

class NyxDictionary;
class QAVUnicodeString;

/// Finds an administration file in a list of directories and reads it into the dictionary. A name without an extension
/// has "adm". The document must have a namespace; the schema of that name need not exist.
HRESULT WemDicAdminFromXMLSAXReader(NyxDictionary* dictionary, const QAVUnicodeString& fileName,
                                    const QAVUnicodeString& directories);
