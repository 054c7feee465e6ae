#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicWithAttributes.h"

/// A type of paths that a package declares, for the paths of classes to refer to.
class WEMIDicPathType : public WEMIDicWithAttributes {
  QAV_DECLARE_INTERFACE(WEMIDicPathType, WEMIDicWithAttributes, "{34A4A762-CC78-4FAA-96F4-CA83B5D6F6BD}");

  /// The names under which such paths are stored; E_FAIL unless a package owns the path type.
  virtual HRESULT GetPathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                         QAVUnicodeString& category) const = 0;
  /// Whether an object may have several such paths.
  virtual unsigned char IsMultivaluated() const = 0;
  /// Whether a path follows its target to a new minor revision.
  virtual unsigned char IsAdaptativeToMinor() const = 0;
  /// Whether a path is rerouted when effectivities change.
  virtual unsigned char IsRerouteOnEffectivity() const = 0;
  /// Which changes along a path put it out of date.
  virtual HRESULT GetSynchroSensitivity(WEMDicSYNCHROSENSITIVITY& sensitivity) const = 0;
  /// The direction; neutral unless declared.
  virtual HRESULT GetOrientation(WEMDicORIENTATION& orientation) const = 0;
  /// Who may see and change such paths.
  virtual HRESULT GetProtection(WEMDicPROTECTION& protection) const = 0;
};

inline constexpr const IID& IID_WEMIDicPathType = WEMIDicPathType::interfaceId;
