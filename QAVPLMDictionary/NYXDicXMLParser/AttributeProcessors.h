#pragma once

// Treatments of XML attributes that several builders share, for the rules of a `NyxDicElementRecipe`.

#include <string_view>

#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

/// Passes the attribute over in silence.
HRESULT ProcessAttribute_Ignore(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Refuses the attribute with an error line.
HRESULT ProcessAttribute_Unknown(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Hands the attribute to the element's `setProperty`.
HRESULT ProcessAttribute_Property(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Ignores the value and answers `S_FALSE`. In a checked package the attribute is recorded as deprecated.
HRESULT ProcessAttribute_Obsolete(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Refuses the attribute with a warning.
HRESULT ProcessAttribute_NotYetImplemented(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Queue a reference by uuid, in every mode.
HRESULT ProcessAttribute_ResetValueRef(NyxDicXMLNode& node, std::string_view name, std::string_view value);
HRESULT ProcessAttribute_TargetRef(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Queues a reference by name, but only in build-time mode or when references are solved by name.
HRESULT ProcessAttribute_XxxName(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Queues the name of the element's target. A sub clause keeps it as its "TargetNames".
HRESULT processAttribute_TargetName(NyxDicXMLNode& node, std::string_view name, std::string_view value);

/// Replaces `list` by the names of a list-valued attribute, which are separated by ";", or else by blanks.
HRESULT ParseString(std::string_view text, QAVListValQAVUnicodeString& list);
