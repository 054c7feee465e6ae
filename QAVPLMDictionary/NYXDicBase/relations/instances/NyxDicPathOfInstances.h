#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicAllInstancesPath;
class NyxDicBeginWithPath;
class NyxDicInstancePath;

/// The chain of instances that a pattern constraint follows: how long it may be, and the types at each step. It answers
/// `WEMIDicPathOfInstances`. The dictionary keeps these values for its callers and evaluates none of them.
class NyxDicPathOfInstances : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicPathOfInstances, NyxDicElement);

 public:
  NyxDicPathOfInstances() : NyxDicElement(WEMDicPATHOFINSTANCES) {}

  /// -1 unless declared; `S_FALSE` for a negative depth.
  HRESULT GetMinDepth(int& depth) const;
  HRESULT GetMaxDepth(int& depth) const;

  unsigned char IsEndingWithAMovable() const { return _endsWithAMovable; }
  HRESULT IsEndingWithAMovable(unsigned char& endsWithAMovable) const;

  // Steps

  /// There is at most one of each, and it has the name of this element.
  HRESULT createAllInstancesPath(NyxDicAllInstancesPath** created);
  HRESULT createBeginWithPath(NyxDicBeginWithPath** created);
  /// The n-th is named "<name>_<n>", whatever its position in the chain.
  HRESULT createInstancePath(NyxDicInstancePath** created);

  /// `S_FALSE`, and `step` is untouched, when there is none.
  HRESULT getAllInstancesPath(NyxDicAllInstancesPath** step) const;
  HRESULT GetAllInstancesPath(WEMIDicAllInstancesPath** step) const;
  HRESULT getBeginWithPath(NyxDicBeginWithPath** step) const;
  HRESULT GetBeginWithPath(WEMIDicBeginWithPath** step) const;

  /// Replace the list; `S_FALSE` when it is empty.
  HRESULT getInstancePathList(QAVListPtrNyxDicObj& steps) const;
  HRESULT GetInstancePathList(QAVListPtrIUnknown* steps) const;

  // Reading, writing and removal

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  /// "EndsWithAMovable" is spelt "true", not "Yes".
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// The kinds of step are alternatives in a package file: only the first that is present is listed. A cache has all.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;
  void childRemoved(const NyxDicObj& child) override;

 private:
  template <class Step>
  HRESULT createOnlyStep(Step*& place, Step** created);
  HRESULT reportFailedCreation() const;

  bool _endsWithAMovable = false;
  int _minDepth = -1;
  int _maxDepth = -1;
  NyxDicAllInstancesPath* _allInstancesPath = nullptr;
  NyxDicBeginWithPath* _beginWithPath = nullptr;
  NyxHashList _instancePaths;
};
