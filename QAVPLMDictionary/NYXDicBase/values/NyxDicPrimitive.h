#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// One of the eleven built-in value types, named by its type word. The dictionary makes and keeps them; they have no
/// owner and no package, and their uuids differ from one process to the next.
class NyxDicPrimitive : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicPrimitive, NyxDicElement);

 public:
  NyxDicPrimitive(NyxDictionary& dictionary, const QAVString* name, const QAVDbBinary* uuid, WEMDicPRIMITIVEType code);

  /// A primitive without a name or a code.
  explicit NyxDicPrimitive(NyxDictionary& dictionary);

  WEMDicPRIMITIVEType Primitive() const { return _code; }
  WEMDicPRIMITIVEType PrimitiveType() const { return _code; }

  /// The type word.
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override;
  using NyxDicElement::GetNLSTag;

  /// The word for a type in package files; empty for a code that is no type.
  static const char* typeWord(WEMDicPRIMITIVEType code);

  /// The type that a word stands for; `WEMDicPRIMITIVE_UNDEF` when there is none.
  static WEMDicPRIMITIVEType codeOf(std::string_view typeWord);

  /// The value of an attribute that declares no default. A type that has none gives "unknown" and `E_FAIL`; a code that
  /// is no type leaves `value` as it is.
  static HRESULT getDefaultValue(WEMDicPRIMITIVEType code, QAVUnicodeString& value);

 private:
  WEMDicPRIMITIVEType _code = WEMDicPRIMITIVE_UNDEF;
};
