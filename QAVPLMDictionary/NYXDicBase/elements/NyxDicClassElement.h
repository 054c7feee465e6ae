#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicLabelCache;

/// A member of a class, an extension or a relation class: an attribute, a volatile attribute, an identifier set.
///
/// Its label depends on the class through which it is seen: a sub class may give an inherited member a label of its
/// own, and otherwise shows the one that its super shows.
class NyxDicClassElement : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicClassElement, NyxDicElement);

 public:
  explicit NyxDicClassElement(WEMDicTYPE kind);
  ~NyxDicClassElement() override;

  HRESULT acceptOwner(const NyxDicObj* owner) const override;

  /// The class or extension that declares the member. `E_FAIL` for any other owner.
  HRESULT GetOrigin(WEMIDicClass** origin) const;

  using NyxDicElement::GetNLSTag;
  QAVUnicodeString GetNLSTag() const override;

  /// The label tag under which `context` may name the member; under which its own class does when `context` is null.
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const;

  /// The label as `context` shows it, or the declaring class when `context` is null; empty when there is none. A label
  /// once found is kept for the life of the member, unless the setting `CacheNLSValue` is off: then every call asks the
  /// catalogues again.
  QAVUnicodeString getNLSValue(const NyxDicGenericWithAttributes* context) const;

  /// Traces the labels that are kept, at level 0.
  void dumpLocalNLSCache() const;

 private:
  NyxDicLabelCache& labels() const;
  QAVUnicodeString declaredLabel() const;
  QAVUnicodeString inheritedLabel(const NyxDicGenericWithAttributes& context) const;
  QAVUnicodeString labelGivenBy(const NyxDicGenericWithAttributes& context) const;

  /// Made when a label is first asked for, which never happens to most members.
  mutable std::unique_ptr<NyxDicLabelCache> _labels;
};
