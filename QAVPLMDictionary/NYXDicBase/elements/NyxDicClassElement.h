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

  /// The label tag under which `context` names the member, or under which its own class does when `context` is null.
  /// Fails, leaving `tag` alone, for a class that does not have the member. Every way to a member's label in a context
  /// comes here, so a member that names itself differently overrides this one.
  virtual HRESULT getNLSTag(QAVUnicodeString& tag, const NyxDicGenericWithAttributes* context) const;
  using NyxDicElement::getNLSTag;

  /// As `getNLSTag`, for a caller's handle on the class.
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const;

  /// The label as `context` shows it, or the declaring class when `context` is null; empty when there is none. A label
  /// once found is kept for the life of the member, unless the setting `CacheNLSValue` is off: then every call asks the
  /// catalogues again.
  QAVUnicodeString getNLSValue(const NyxDicGenericWithAttributes* context) const;

  /// As `getNLSValue`, for a caller's handle on the class. `E_FAIL` when there is no label, and, leaving `label` alone,
  /// when the class does not have the member.
  HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) const;
  using NyxDicElement::GetNLSValue;

  /// Traces the labels that are kept, at level 0.
  void dumpLocalNLSCache() const;

 protected:
  /// `S_OK` when `context` has the member: it is null, the member's class or a class derived from it. Otherwise the
  /// error line that says so, and `E_FAIL`.
  HRESULT checkSeenFrom(const NyxDicGenericWithAttributes* context) const;

 private:
  NyxDicLabelCache& labels() const { return labelCache(); }
  QAVUnicodeString declaredLabel() const;
  QAVUnicodeString inheritedLabel(const NyxDicGenericWithAttributes& context) const;
  QAVUnicodeString labelGivenBy(const NyxDicGenericWithAttributes& context) const;
};
