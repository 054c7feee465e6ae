#pragma once

#include "platform/component/QAVRef.h"
#include "platform/knowledge/attributes/QAVAttributeInfosAbstractLetter.h"

class NyxDicAttribute;

/// Describes a simple attribute to the knowledge library. Type, permissions, default, authorized values and range are
/// those that the attribute had when the letter was made.
class NyxDicAttributeInfosLetter : public QAVAttributeInfosAbstractLetter {
  QAV_DECLARE_CLASS(NyxDicAttributeInfosLetter, QAVAttributeInfosAbstractLetter);

 public:
  /// The letter has no `Type`, and is of no use, when the attribute is internal or the library has no type for it.
  explicit NyxDicAttributeInfosLetter(NyxDicAttribute& attribute);
  ~NyxDicAttributeInfosLetter() override;

  QAVUnicodeString Name() const override;
  /// `E_INVALIDARG` for anything but a business type. An extension without a label falls back on its super type.
  HRESULT NLSName(const QAVIType_var& type, QAVUnicodeString& label) const override;
  const QAVIType_var& ValueType() const override { return _valueType; }

  bool IsExternal() const override { return _isExternal; }
  bool CanBeWrittenOnlyOnce(bool& atCreation) const override;
  bool HasCustoUserAccess(bool& canWrite) const override;
  QAVIAttributesController_var GetController() const override { return _controller; }

  HRESULT GetDefaultValue(QAVIHwoParm_var& value) const override;
  bool IsUnsetByDefault(bool& hasDefault) const override;
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values) const override;
  /// `E_INVALIDARG` unless the values are reals, magnitudes or dates.
  HRESULT GetAuthorizedValues(QAVListOfDouble& values) const override;

  void DefaultManipulationUnit(QAVIHwoUnit_var& unit) const override;
  int GetMaxLength() const override;
  bool IsMultiline() const override;
  bool IsFaceted() const override;

  HRESULT GetPropertyValue(const QAVUnicodeString& name, QAVIValue_var& value) const override;
  /// All but "ManipulationUnit".
  void GetProperties(QAVListValQAVIHwoParm_var& properties) const override;

 private:
  void ComputeCaches();
  void ComputeCacheForType();
  void ComputeCacheForValues();
  HRESULT ComputeDefaultValue();
  void storeAuthorizedValues();
  void GetMinMax();

  HRESULT labelInContextOf(const QAVIType_var& type, QAVUnicodeString& label) const;

  bool _isDefaultDeclared = true;
  bool _isExternal = false;
  bool _areAuthorizedValuesNumbers = false;
  /// Not a link: a caller's description must keep its name after the attribute has been removed.
  const QAVRef<NyxDicAttribute> _attribute;
  QAVIType_var _valueType;
  QAVIHwoParm_var _defaultValue;
  QAVIAttributesController_var _controller;
};
