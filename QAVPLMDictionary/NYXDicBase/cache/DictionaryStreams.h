#pragma once

// Dictionary streams: several packages in one document, written from memory.

#include <string_view>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicEmofPackage;
class NyxDicPackage;
class NyxDictionary;

inline constexpr std::string_view kStreamStartLine = "<QAVPLMDictionaryStream>\n";
inline constexpr std::string_view kStreamEndLine = "</QAVPLMDictionaryStream>\n";

/// Appends the package's cache text. A failure gets an error line.
HRESULT buildPackageText(const NyxDicPackage& package, QAVUnicodeString& text);
HRESULT buildPackageText(const NyxDicEmofPackage& package, QAVUnicodeString& text);

/// Writes what a process needs first: the starter packages with their prerequisites or, on request, all that is loaded.
HRESULT writeStarterStream(NyxDictionary& dictionary, bool fromCurrentMemoryContent);

/// Writes a loaded package with its prerequisites into `directory`, or into the per-package cache when that is empty.
HRESULT writeStreamOfPackage(NyxDictionary& dictionary, const QAVUnicodeString& name,
                             const QAVUnicodeString& directory);
