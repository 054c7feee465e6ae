#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicClassOperation;

/// An operation of the platform, such as "Create", with one `NyxDicClassOperation` for each class that it concerns. It
/// has no public interface of its own, and no cache holds it.
class NyxDicOperation : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicOperation, NyxDicElement);

 public:
  NyxDicOperation() : NyxDicElement(WEMDicOPERATION) {}

  /// Creates the child "<class>#<operation>". `E_FAIL` and null when there is one of that name.
  HRESULT createClassOperation(const QAVString* className, NyxDicClassOperation** created);
  /// The same, with an error line for a name that is taken. The child never keeps the uuid given.
  HRESULT createClassOperation(const QAVString* className, const QAVDbBinary* uuid, NyxDicClassOperation** created);

  /// The class operations, and not the properties.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override { return !_classOperations.empty(); }
  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  NyxHashList _classOperations;
};
