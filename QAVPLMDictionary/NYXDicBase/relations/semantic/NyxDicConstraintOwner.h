#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"

class NyxDicSRContextConstraint;
class NyxDicSRPatternConstraint;

/// The context and pattern constraints of a semantic relation or a path, in order of creation: the second base of both.
class NyxDicConstraintOwner {
 public:
  /// These fail, and `created` is untouched, when a constraint of that kind has the name.
  HRESULT createSRContextConstraint(const QAVString* name, NyxDicSRContextConstraint** created);
  HRESULT createSRPatternConstraint(const QAVString* name, NyxDicSRPatternConstraint** created);

  /// Null and `S_FALSE` for a miss.
  HRESULT getContextConstraint(const QAVString& name, NyxDicSRContextConstraint** found) const;
  HRESULT getPatternConstraint(const QAVString& name, NyxDicSRPatternConstraint** found) const;

  /// These replace the list; `S_FALSE` when it is empty.
  HRESULT getContextConstraintList(QAVListPtrNyxDicObj& constraints) const;
  HRESULT getPatternConstraintList(QAVListPtrNyxDicObj& constraints) const;
  HRESULT GetContextConstraintList(QAVListPtrIUnknown* constraints) const;
  HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) const;

 protected:
  /// `self` is the element that this is a base of.
  explicit NyxDicConstraintOwner(NyxDicObj& self) : _self(self) {}
  ~NyxDicConstraintOwner() = default;

  const NyxHashList& contextConstraints() const { return _contexts; }
  const NyxHashList& patternConstraints() const { return _patterns; }

  /// The context constraints, then the pattern constraints.
  void appendConstraints(QAVListPtrNyxDicEmofObject& declarations) const;
  void collectConstraintLists(std::vector<NyxHashList*>& lists) { lists.insert(lists.end(), {&_contexts, &_patterns}); }
  void removeConstraints();

 private:
  template <class Constraint>
  HRESULT createConstraint(NyxHashList& constraints, const QAVString* name, Constraint** created);

  NyxDicObj& _self;
  NyxHashList _contexts;
  NyxHashList _patterns;
};
