#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

/// A dictionary object with a name and a uuid of its own: the base of elements, packages and the dictionary. The uuid
/// is the one of its creation number, as the registry finds it without a search, unless it was given one.
class NyxDicNamed : public NyxDicObj {
  QAV_DECLARE_CLASS(NyxDicNamed, NyxDicObj);

 public:
  explicit NyxDicNamed(WEMDicTYPE kind);
  ~NyxDicNamed() override;

  void Init(const NyxDicIdentity& identity) override;

  NyxDicIdentificator getName() const override { return _name; }
  QAVUuid getUuid() const override;

  /// The stored name, without a virtual call or a copy.
  const NyxDicIdentificator& name() const { return _name; }

  HRESULT setName(const NyxDicIdentificator& name) override;
  HRESULT setUuid(const QAVUuid& uuid) override;

 private:
  void storeName(const NyxDicIdentificator& name);

  NyxDicIdentificator _name;
};
