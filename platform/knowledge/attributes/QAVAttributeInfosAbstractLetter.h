#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// What stands behind a `QAVAttributeInfos` and answers for it. The answers given here are those of an attribute that
/// has nothing but a name, a type and permissions.
class QAVAttributeInfosAbstractLetter : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(QAVAttributeInfosAbstractLetter, QAVBaseUnknown);

  enum Permissions : unsigned {
    Permissions_writable = 1U << 0,
    Permissions_visible = 1U << 1,
    Permissions_mandatory = 1U << 2,
    Permissions_component = 1U << 3,
    Permissions_computed = 1U << 4,
    Permissions_dynamic = 1U << 5,
  };

  /// How far a host lets its users into the attribute.
  enum AccessSetting : unsigned { AccessNone = 0, AccessRead = 1, AccessWrite = 2, AccessFull = 3 };

  // Name and type

  virtual QAVUnicodeString Name() const = 0;
  /// The label as `type` shows it; the name, with `S_FALSE`, when there is none.
  virtual HRESULT NLSName(const QAVIType_var& type, QAVUnicodeString& label) const;
  /// The name of what computes the value; empty for a value that is stored.
  virtual const QAVUnicodeString& Accessor() const;

  /// The list type for an attribute of several values.
  const QAVIType_var& Type() const { return _type; }
  /// The type of one value.
  virtual const QAVIType_var& ValueType() const { return _type; }

  // Permissions

  bool IsWritable() const { return _permissions & Permissions_writable; }
  bool IsVisible() const { return _permissions & Permissions_visible; }
  bool IsMandatory() const { return _permissions & Permissions_mandatory; }
  bool IsComponent() const { return _permissions & Permissions_component; }
  bool IsComputed() const { return _permissions & Permissions_computed; }
  bool IsDynamic() const { return _permissions & Permissions_dynamic; }
  void SetDynamic(bool isDynamic);
  /// Whether it holds one value.
  bool IsSimple() const { return ValueType() == Type(); }

  /// Whether its value is managed outside the user's reach.
  virtual bool IsExternal() const { return false; }
  /// Whether it takes a value only once, and if so whether that must be at creation.
  virtual bool CanBeWrittenOnlyOnce(bool& atCreation) const { return atCreation = false; }
  /// Whether customizations reach it, and if so whether they may change it.
  virtual bool HasCustoUserAccess(bool& canWrite) const { return canWrite = false; }
  virtual QAVIAttributesController_var GetController() const { return nullptr; }

  AccessSetting GetAccessSetting() const { return _accessSetting; }
  /// Ignores a value that is no `AccessSetting`.
  void SetAccessSetting(unsigned setting);

  // Values

  /// The parameter also carries the range and the authorized values. It is empty where the type has no default.
  virtual HRESULT GetDefaultValue(QAVIHwoParm_var& value) const;
  /// Whether the attribute starts without a value; `hasDefault` says whether a default value is known.
  virtual bool IsUnsetByDefault(bool& hasDefault) const;

  /// These replace the list, and answer `S_FALSE` when it stays empty.
  virtual HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values) const;
  virtual HRESULT GetAuthorizedValues(QAVListOfDouble& values) const;
  virtual HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) const;
  virtual HRESULT GetHelpValues(QAVListOfDouble& values) const;

  /// The unit in which users want to see a magnitude; empty when it is left to them.
  virtual void DefaultManipulationUnit(QAVIHwoUnit_var& unit) const { unit = nullptr; }
  /// Not positive when there is no limit.
  virtual int GetMaxLength() const { return 0; }
  virtual bool IsMultiline() const { return false; }
  virtual bool IsFaceted() const { return false; }

  // Properties

  /// `value` is empty unless the result is `S_OK`.
  virtual HRESULT GetPropertyValue(const QAVUnicodeString& name, QAVIValue_var& value) const;
  /// Appends one text parameter for each.
  virtual void GetProperties(QAVListValQAVIHwoParm_var&) const {}

  /// The numbers that the texts start with. A text without one is left out.
  static QAVListOfDouble ConvertStringsInDoubles(const QAVListValQAVUnicodeString& texts);

 protected:
  unsigned _permissions = 0;
  QAVIType_var _type;

 private:
  AccessSetting _accessSetting = AccessFull;
};
