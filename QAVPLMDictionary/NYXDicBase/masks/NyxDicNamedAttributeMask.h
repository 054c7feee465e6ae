#pragma once

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"

/// An attribute mask with a name and a uuid of its own, which it keeps for good: one that a package declares, or the
/// passing one that an entry of a default mask hands out.
class NyxDicNamedAttributeMask final : public NyxDicAttributeMask {
 public:
  void Init(const NyxDicIdentity& identity) override {
    _name = identity.name;
    _uuid = identity.uuid;
    setKeepsFirstName(true);
    setUuidExplicit(identity.isUuidExplicit);
  }

  NyxDicIdentificator getName() const override { return _name; }
  QAVUuid getUuid() const override { return _uuid.IsNull() && !isUuidExplicit() ? NyxDicObj::getUuid() : _uuid; }

 private:
  NyxDicIdentificator _name;
  QAVUuid _uuid;
};
