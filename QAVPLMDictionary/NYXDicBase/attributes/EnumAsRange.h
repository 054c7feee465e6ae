#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"

class NyxDicAttribute;
class NyxDicEnum;
class NyxDicEnumerator;
class NyxDicRange;
class NyxDicTagWriter;
class QAVUnicodeString;

/// How an enumeration travels through a cache. A cache holds no enumerations; each attribute that uses one is written
/// as an Integer and carries its own copy:
///
///     <Simple Name="colour" Type="Integer" DefaultValue="2">
///     <Property Name="RangeAsEnumName" Value="Paints.Colour"/>
///     <Property Name="RangeAsEnumAuthorizedValues" Value="Red;Green"/>
///     <Range>
///     <Equal>1</Equal>
///     <Equal>2</Equal>
///     </Range>
///     </Simple>
///
/// The first such attribute to be read rebuilds the enumeration, and the others find it.
namespace EnumAsRange {

/// The name of the enumeration, after that of its package and a "." when that is not the attribute's.
inline constexpr const char* kNameProperty = NyxDicProperty::kRangeAsEnumName;
/// The names of the enumerators, in the order of the clauses.
inline constexpr const char* kValuesProperty = NyxDicProperty::kRangeAsEnumAuthorizedValues;

/// False in the one package whose cache refers to enumerations by name, as a package file does.
bool appliesTo(const NyxDicAttribute& attribute);

/// Writes the two properties and the range into the open element of an attribute.
void write(const NyxDicEnum& enumeration, const NyxDicAttribute& attribute, NyxDicTagWriter& writer);

/// The name of the package that has the enumeration, or is to have it.
QAVUnicodeString packageNameOf(const NyxDicAttribute& attribute);

/// The enumeration that the attribute's properties and range describe, created in its package when it is not there.
/// Null, with an error line, when they are inconsistent; the package is then left as it was.
NyxDicEnum* findOrRebuild(const NyxDicAttribute& attribute, const NyxDicRange& range);

/// The enumerator that a cached default value stands for: it gives a value, or a name when the attribute had no default
/// enumerator. Null when there is none.
NyxDicEnumerator* findDefault(const NyxDicEnum& enumeration, const QAVUnicodeString& defaultValue);

}  // namespace EnumAsRange
