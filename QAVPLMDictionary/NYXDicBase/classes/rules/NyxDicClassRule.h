#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicClassPatternConstraint;
class NyxDicSRPatternConstraint;
class NyxDicSemanticRelation;

/// A named group of rule declarations: class pattern constraints, pattern constraints and semantic relations. It
/// answers `WEMIDicClassRule`, and has no cache text.
///
/// The three families of children behave alike. Creating one fails when its family has the name already. A lookup by
/// name answers `S_FALSE` for a miss. A listing replaces its list, in order of creation, and answers `S_FALSE` when
/// there is no child.
class NyxDicClassRule : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicClassRule, NyxDicElement);

 public:
  NyxDicClassRule() : NyxDicElement(WEMDicCLASSRULE) {}

  // ---- Class pattern constraints ------------------------------------------------------------------------------------

  HRESULT createClassPatternConstraint(const QAVString* name, NyxDicClassPatternConstraint** created);
  HRESULT getClassPatternConstraint(const QAVString& name, NyxDicClassPatternConstraint** found) const;
  HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint_var& found) const;
  HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint** found) const;
  HRESULT getClassPatternConstraintList(QAVListPtrNyxDicObj& constraints) const;
  HRESULT GetClassPatternConstraintList(QAVListValWEMIDicClassPatternConstraint_var& constraints) const;
  HRESULT GetClassPatternConstraintList(QAVListPtrIUnknown* constraints) const;

  // ---- Pattern constraints ------------------------------------------------------------------------------------------

  HRESULT createSRPatternConstraint(const QAVString* name, NyxDicSRPatternConstraint** created);
  HRESULT getPatternConstraint(const QAVString& name, NyxDicSRPatternConstraint** found) const;
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint_var& found) const;
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** found) const;
  HRESULT getPatternConstraintList(QAVListPtrNyxDicObj& constraints) const;
  HRESULT GetPatternConstraintList(QAVListValWEMIDicSRPatternConstraint_var& constraints) const;
  HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) const;

  // ---- Semantic relations -------------------------------------------------------------------------------------------

  HRESULT createSemanticRelation(const QAVString* name, const QAVDbBinary* uuid, NyxDicSemanticRelation** created);
  HRESULT getSemanticRelation(const QAVString& name, NyxDicSemanticRelation** found) const;
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation_var& found) const;
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** found) const;
  HRESULT getSemanticRelationList(QAVListPtrNyxDicObj& relations) const;
  HRESULT GetSemanticRelationList(QAVListValWEMIDicSemanticRelation_var& relations) const;
  HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) const;

  // ---- Writing and removal ------------------------------------------------------------------------------------------

  /// The properties, then the three families in the order above.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  NyxHashList _classPatternConstraints;
  NyxHashList _patternConstraints;
  NyxHashList _semanticRelations;
};
