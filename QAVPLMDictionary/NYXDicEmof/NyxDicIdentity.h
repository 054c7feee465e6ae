#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "platform/system/QAVUuid.h"

class QAVDbBinary;

/// What a named element is created from. Where no uuid is given, the element takes the one of its creation number.
struct NyxDicIdentity {
  /// How the name of an element that has none of its own is made from a base name.
  enum Naming {
    WithUuid = 0,    ///< The base name, "_" and the 32 digits of the new uuid.
    AsGiven = 1,     ///< The base name.
    WithNumber = 2,  ///< The base name, "_" and a number.
  };

  explicit NyxDicIdentity(NyxDicIdentificator name);
  NyxDicIdentity(NyxDicIdentificator name, const QAVUuid& uuid, bool isUuidExplicit);

  /// Named `name.qualifier`, or `name` when the qualifier is empty.
  NyxDicIdentity(const NyxDicIdentificator& name, const NyxDicIdentificator& qualifier);

  /// From the arguments of a public create operation. The uuid counts, and is explicit, only when it has 16 bytes.
  /// Without a text the identity is not valid.
  NyxDicIdentity(const QAVString* text, const QAVDbBinary* uuid, char splitCharacter = '.');

  NyxDicIdentity(Naming naming, const NyxDicIdentificator& baseName, int number = 0);

  NyxDicIdentificator name;
  QAVUuid uuid;                 ///< Null unless given, or drawn for the name.
  bool isUuidExplicit = false;  ///< The uuid came from a file or a caller, and is written back.
  bool isValid = true;          ///< No element is created from an identity that is not valid.
};

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicIdentity& identity);
