#pragma once

#include "platform/knowledge/types/QAVIType.h"

namespace qav::knowledge {

/// A type that the library makes itself. It has no attributes, and also answers `QAVIHwoType` and
/// `QAVIAttributesDescription`.
class BuiltInType : public QAVIType {
  QAV_DECLARE_CLASS(BuiltInType, QAVIType);

  /// The super is empty for the root only. A built-in super keeps the new type as one of its sub types.
  static QAVIType_var create(QAVUnicodeString name, const QAVIType_var& super);

  QAVUnicodeString Name() const override { return _name; }
  QAVUnicodeString UserName() const override { return _name; }
  unsigned char IsaSortOf(const QAVIType_var& type) override;
  QAVIType* SuperType() override { return QAVIType_var(_super).detach(); }
  HRESULT ScanSubTypes(QAVListValQAVIType_var& types) override;

  /// The standard unit of its values.
  virtual QAVIHwoUnit_var MKS() const;

 protected:
  BuiltInType(QAVUnicodeString name, QAVIType_var super);

 private:
  QAVUnicodeString _name;
  QAVIType_var _super;
  QAVListValQAVIType_var _subTypes;
};

}  // namespace qav::knowledge
