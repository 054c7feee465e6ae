#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// The library's own types and units. The types are also in the type dictionary, in the package "Literals".
class QAVIParmDictionary : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIParmDictionary, QAVBaseUnknown, "{CFD1B7E8-FEA6-4FFD-9E2C-E1A02A72B97E}");

  /// The top of the tree of types.
  virtual const QAVIType_var& GetRootType() const = 0;

  virtual const QAVIType_var& GetBooleanType() const = 0;
  virtual const QAVIType_var& GetIntegerType() const = 0;
  virtual const QAVIType_var& GetRealType() const = 0;
  virtual const QAVIType_var& GetStringType() const = 0;
  virtual const QAVIType_var& GetDateType() const = 0;
  virtual const QAVIType_var& GetListType() const = 0;
  /// The super of every enumerated type.
  virtual const QAVIType_var& GetEnumereType() const = 0;
  /// The super of every magnitude, and a sort of the real type.
  virtual const QAVIType_var& GetMagnitudeType() const = 0;

  /// "LENGTH", "MASS", "TIME", "ANGLE", "AREA" or "VOLUME", in any case; empty for another name.
  virtual QAVIType_var FindMagnitude(std::string_view name) const = 0;
  /// By its symbol, such as "mm"; empty for a miss.
  virtual QAVIHwoUnit_var FindUnit(std::string_view symbol) const = 0;
};
