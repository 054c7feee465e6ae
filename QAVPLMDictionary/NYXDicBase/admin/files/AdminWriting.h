#pragma once

#include <string_view>

class NyxDictionary;

/// What can be followed by a dump of the administration.
enum class NyxDicAdminEvent { DocumentRead, CustoPackageAdded, EnvironmentCreated, EnvironmentRemoved };

/// Under `NYXDIC_DumpAdminAfterParsing`, saves the administration into a numbered file named after the event and after
/// the package or environment concerned. A failure only gets its error line.
void dumpAdminAfter(const NyxDictionary& dictionary, NyxDicAdminEvent event, std::string_view subject = {});
