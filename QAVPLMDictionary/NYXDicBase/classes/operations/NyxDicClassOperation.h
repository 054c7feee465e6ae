#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicAttributeOperation;
class NyxDicGenericClass;

/// The attributes of one class that take part in one operation. It belongs to the operation; at the end of the load it
/// finds its class, which may be in another package, and stays in that class's list until either is removed.
class NyxDicClassOperation : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicClassOperation, NyxDicElement);

 public:
  NyxDicClassOperation() : NyxDicElement(WEMDicCLASSOPERATION) {}

  /// "<class>#<operation>": what it is named, and what its class finds it by.
  static NyxDicIdentificator nameFor(const NyxDicIdentificator& className, const NyxDicIdentificator& operation) {
    return {className, "#", operation, {}};
  }

  /// The name of the operation.
  NyxDicIdentificator getFatherKey() const;

  // The class

  /// Null until it is resolved, and once it is removed.
  NyxDicGenericClass* getClass() const;
  /// Fails when the class has another class operation of this name.
  HRESULT addClass(NyxDicGenericClass& target);
  /// Finds the class, extension or relation class that "TargetName" names.
  HRESULT solveTargetName();
  /// Whether a missing class is no fault: a resource package may be read without its prerequisites.
  bool mayLackClass() const;

  // The attributes

  /// `E_FAIL` and null when there is one of that name.
  HRESULT createAttributeOperation(const QAVString* name, NyxDicAttributeOperation** created);

  /// The `NyxDicAttributeOperation` children, in order of creation.
  const NyxHashList& attributeOperations() const { return _attributeOperations; }
  /// These append.
  HRESULT getAttributeOperations(QAVListPtrNyxDicEmofObject* operations) const;
  HRESULT getDownloadableAttributeOperations(QAVListPtrNyxDicObj* operations) const;

  // Reading, writing and removal

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  /// "TargetName" alone; fails without a class.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// The attribute operations, and not the properties.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override { return !_attributeOperations.empty(); }
  HRESULT FlushAll() override;
  bool hasLostLinks() const override { return _targetClass.isLost(); }
  HRESULT bindLostLinks() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  void leaveClass();

  NyxHashList _attributeOperations;
  QAVUnicodeString _targetName;
  NyxDicLink<NyxDicGenericClass> _targetClass;
};
