/*
 * Each constructor settles the name, the uuid and whether that uuid is explicit, mostly by
 * delegating to a simpler one. Only an explicit uuid is printed.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentity.h"

#include "platform/system/QAVDbBinary.h"
#include "platform/text/QAVOmxTextStream.h"

NyxDicIdentity::NyxDicIdentity(NyxDicIdentificator name) : name(std::move(name)) {}

NyxDicIdentity::NyxDicIdentity(NyxDicIdentificator name, const QAVUuid& uuid, bool isUuidExplicit)
    : name(std::move(name)), uuid(uuid), isUuidExplicit(isUuidExplicit) {}

NyxDicIdentity::NyxDicIdentity(const NyxDicIdentificator& name, const NyxDicIdentificator& qualifier)
    : NyxDicIdentity(qualifier.IsNull() ? name : NyxDicIdentificator(name, ".", qualifier, {})) {}

NyxDicIdentity::NyxDicIdentity(const QAVString* text, const QAVDbBinary* uuid, char /*splitCharacter*/)
    : isUuidExplicit(uuid && uuid->size() == QAVUuid::byteCount), isValid(text != nullptr) {
  if (text) name = NyxDicIdentificator(*text);
  // The flag is set only for a non-null `uuid` of the right size, so it also guards this
  // dereference.
  if (isUuidExplicit) this->uuid = uuid->toUuid();
}

NyxDicIdentity::NyxDicIdentity(Naming naming, const NyxDicIdentificator& baseName, int number)
    : NyxDicIdentity(baseName) {
  if (naming == WithUuid) {
    // Drawn first because the name is built from its digits. `isUuidExplicit` stays false.
    uuid = QAVUuid::generate();
    name = baseName.asQUS() + "_" + uuid.toHex();
  }
  // "Area" with number 3 gives "Area_3"; `AsGiven` passes both tests and keeps the base name.
  if (naming == WithNumber) name = baseName.asQUS() + "_" + std::to_string(number);
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicIdentity& identity) {
  stream << identity.name;
  return identity.isUuidExplicit ? stream << " [" << identity.uuid << "]" : stream;
}
