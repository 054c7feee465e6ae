#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicConstraintOwner.h"

/// The constraints on one kind of relation, declared by a package or a class rule. It answers
/// `WEMIDicSemanticRelation`. Its values are plain texts: none is resolved to an element.
class NyxDicSemanticRelation : public NyxDicElement, public NyxDicConstraintOwner {
  QAV_DECLARE_CLASS(NyxDicSemanticRelation, NyxDicElement);

 public:
  NyxDicSemanticRelation();

  /// True unless declared otherwise.
  bool isMinorSensitive() const { return _isMinorSensitive; }
  unsigned char IsMinorSensitive() const { return _isMinorSensitive; }

  /// `S_FALSE` for an empty text.
  HRESULT GetAllowedTargetPath(QAVString& path) const;

  /// `S_FALSE`, and `found` is untouched, when there is none. The forms without a name give the first.
  using NyxDicConstraintOwner::getContextConstraint;
  HRESULT getContextConstraint(NyxDicSRContextConstraint** found) const;
  HRESULT GetContextConstraint(WEMIDicSRContextConstraint** found) const;
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** found) const;
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const;

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  NyxDicSRContextConstraint* firstContextConstraint() const;

  bool _isMinorSensitive = true;
  QAVUnicodeString _allowedTargetPath;
};
