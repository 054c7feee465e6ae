#pragma once

// What class operations and attribute operations have in common: each stands for the element that it names.

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

inline constexpr char kOperationTargetTag[] = "TargetName";

/// Reads "TargetName" into `targetName` and queues `source` for the end of the load; passes over the obsolete
/// "TargetRef". None for any other tag.
std::optional<HRESULT> readOperationTarget(NyxDicElement& source, QAVUnicodeString& targetName, std::string_view tag,
                                           std::string_view value);

/// The name of the owner; empty without one.
NyxDicIdentificator ownerNameOf(const NyxDicElement& element);
