#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// The types that rules can name, each in a knowledge package. It holds a reference on each until `RemoveType`.
class QAVITypeDictionary : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVITypeDictionary, QAVBaseUnknown, "{E21A631B-3069-4CDB-B99A-5E34D61AEB4B}");

  /// `S_FALSE` when the package is there already. Fails for an empty name, and for a prerequisite that is not there.
  virtual HRESULT AddPackage(const QAVUnicodeString& name, const QAVListValQAVUnicodeString& prerequisites) = 0;

  /// Files the type, then asks it for its `SuperType`, which may call this again. A type that is filed already takes
  /// the new package and flag. One that is not `isListed` is found by name only. Fails for an unknown package.
  virtual HRESULT AddTypeForPackage(const QAVIType_var& type, const QAVUnicodeString& package,
                                    unsigned char isListed) = 0;
  /// Both answer `S_FALSE` for a type that is not filed. A type is filed under the name that it had then, and its
  /// owner calls `RefileType` when that changes, which takes time in proportion to the whole dictionary. Until then
  /// neither name finds it, and `RemoveType` misses it.
  virtual HRESULT RemoveType(const QAVIType_var& type) = 0;
  virtual HRESULT RefileType(const QAVIType_var& type) = 0;

  /// The first filed of that name; `E_FAIL` and an empty handle for a miss.
  virtual HRESULT FindType(std::string_view name, QAVIType_var& type) const = 0;
  virtual HRESULT FindTypeInPackage(std::string_view name, std::string_view package, QAVIType_var& type) const = 0;
  /// Replaces the list by the listed types of the package, in order of filing. Fails for an unknown package.
  virtual HRESULT ListTypesForPackage(std::string_view package, QAVListValQAVIType_var& types) const = 0;
};
