#pragma once

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLinkList.h"

class NyxDicGenericClass;

/// A kind of path that a package declares: what such paths may lead to, and how they behave. It is the super element of
/// each path of that kind, and answers `WEMIDicPathType`.
///
/// A path type may have a super path type, but inherits neither its targets nor its characteristics.
class NyxDicPathType : public NyxDicGenericWithAttributes {
  QAV_DECLARE_CLASS(NyxDicPathType, NyxDicGenericWithAttributes);

 public:
  NyxDicPathType() : NyxDicGenericWithAttributes(WEMDicPATHTYPE) {}

  // Characteristics

  unsigned char IsMultivaluated() const { return _isMultiValuated; }
  unsigned char IsAdaptativeToMinor() const { return _isAdaptativeToMinor; }
  unsigned char IsRerouteOnEffectivity() const { return _isReroutedOnEffectivity; }
  HRESULT GetSynchroSensitivity(WEMDicSYNCHROSENSITIVITY& sensitivity) const;
  HRESULT GetOrientation(WEMDicORIENTATION& orientation) const;
  HRESULT GetProtection(WEMDicPROTECTION& protection) const;

  /// The name, and the two parts of a name of the form "<role>_<category>". Those are empty for any other name, and
  /// where roles and categories have been replaced.
  HRESULT GetPathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                 QAVUnicodeString& category) const;

  // Targets

  /// `S_FALSE` when a target has that name already.
  HRESULT addTarget(NyxDicGenericClass& target);
  /// Adds the classes and relation classes that "TargetNames" names. An unknown name is passed over; that of an
  /// extension fails.
  HRESULT solveTargetNames();

  // Reading, writing and removal

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// "TargetNames" gives the names of the targets, or the declared text while there is none.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  /// The line that describes the path type in the metadata index: the first nine fields of that of a class.
  QAVUnicodeString getIndexData() const;
  HRESULT FlushAll() override;
  /// Its super, and its targets.
  bool hasLostLinks() const override { return NyxDicGenericWithAttributes::hasLostLinks() || _targets.hasLost(); }
  HRESULT bindLostLinks() override;

 private:
  HRESULT readTag(std::string_view tag, std::string_view value);
  /// Empty for a tag that is no characteristic.
  std::string_view characteristicWord(std::string_view tag) const;
  QAVUnicodeString targetNames() const;
  /// Whether a declared name has no target yet, as while the package of that type is not loaded.
  bool waitsForATarget() const;

  bool _isMultiValuated = false;
  bool _isAdaptativeToMinor = false;
  bool _isReroutedOnEffectivity = false;
  WEMDicSYNCHROSENSITIVITY _synchroSensitivity = WEMDicSYNCHROSENSITIVITY_NONE;
  WEMDicORIENTATION _orientation = WEMDicORIENTATION_NEUTRAL;
  WEMDicPROTECTION _protection = WEMDicPROTECTION_EXTERNAL;
  QAVUnicodeString _declaredTargetNames;
  NyxDicLinkList<NyxDicGenericClass> _targets;
};
