#pragma once

// Where behaviour files lie. In a list of directories, the first that holds a file name wins.

#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"

/// That subdirectory of each entry of a ";"-separated list, up to the first empty entry.
QAVListValQAVUnicodeString behaviourDirectories(std::string_view list, std::string_view subdirectory);

/// The paths of the files with that ending, by their names. A directory that does not open is only worth a warning.
NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> listBehaviourFiles(const QAVListValQAVUnicodeString& directories,
                                                                     std::string_view ending);

/// The path of the first file of that name that opens, or an empty text. The name comes from a file: it may lead into a
/// subdirectory, but never out of the directory.
QAVUnicodeString findBehaviourFile(const QAVListValQAVUnicodeString& directories, std::string_view name);
