#pragma once

#include <string_view>

#include "platform/component/HRESULT.h"

class NyxDicGenericWithAttributes;
class NyxDicProperty;
class NyxDicTagWriter;

/// Where a property of a path or a path type stands in a cache.
enum class PropertyPlace { OnTag, Nested, Omitted };

/// Writes the cache text of a path or a path type: its properties as further XML attributes, on a line of their own,
/// and its attributes as children. A property that cannot stand on the tag is nested, whatever `placeOf` wishes.
HRESULT writePathCacheText(NyxDicTagWriter& writer, std::string_view tag, const NyxDicGenericWithAttributes& element,
                           PropertyPlace (*placeOf)(const NyxDicProperty&));
