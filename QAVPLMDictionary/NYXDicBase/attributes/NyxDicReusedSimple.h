#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttribute;

/// Says that a type has the global attribute of the same name, which a package declares once for several types.
class NyxDicReusedSimple : public NyxDicGenericAttribute {
  QAV_DECLARE_CLASS(NyxDicReusedSimple, NyxDicGenericAttribute);

 public:
  explicit NyxDicReusedSimple(WEMDicTYPE kind = WEMDicREUSEGLOBALSIMPLE);

  /// Takes a class or its like, or a path.
  HRESULT acceptOwner(const NyxDicObj* owner) const override;

  /// Asks the dictionary to call `solveGlobalAttribute` at the end of the load.
  HRESULT addPending(const QAVUnicodeString& name);

  /// Binds the global attribute, loading its package if the index knows it. `E_FAIL` when there is none.
  HRESULT solveGlobalAttribute();

  /// Null until it is bound, and once it is removed.
  NyxDicAttribute* getReferencedSimple() const;

  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;
  bool hasLostLinks() const override { return _referencedSimple.isLost(); }
  HRESULT bindLostLinks() override;

 private:
  NyxDicLink<NyxDicAttribute> _referencedSimple;
};
