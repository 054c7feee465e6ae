#pragma once

#include <optional>
#include <utility>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/component/QAVRef.h"

class NyxDicAttribute;
class NyxDicAttributeMask;
class NyxDicElement;
class NyxDicMask;
class NyxDicObj;
class NyxDictionary;

/// One entry of a mask: the use of an attribute, with a rank, and optionally an access mode and a mandatory flag of its
/// own. It points to an attribute mask or, in a default mask, straight to a simple attribute.
///
/// It is a plain value inside its mask, which it does not know: what depends on the mask takes it as an argument.
/// Callers see it through a `NyxDicUsingAttributeMaskExt`.
class NyxDicUsingAttributeMask {
 public:
  NyxDicUsingAttributeMask() = default;
  NyxDicUsingAttributeMask(NyxDicIdentificator name, WEMDicSmartNaming naming)
      : fallback_Name(std::move(name)), naming_Format(naming) {}

  /// What stands for an entry that does not exist.
  static const NyxDicUsingAttributeMask& blank();

  /// A new interface object for an entry, with one reference for the caller.
  static WEMIDicUsingAttributeMask* bind(NyxDicMask* mask, int position);

  /// Gives the entry behind an interface object its attribute mask. `E_INVALIDARG` for an argument of another class,
  /// `E_UNEXPECTED` when the mask has been removed.
  static HRESULT solveTarget(QAVBaseUnknown* ext, NyxDicObj* target);

  // Settings

  int order() const { return _order; }
  HRESULT setOrder(int order);

  /// None where the attribute decides.
  std::optional<WEMDicACCESSMODE> ownAccessMode() const { return _accessMode; }
  std::optional<bool> ownMandatory() const { return _isMandatory; }

  /// A code that is no access mode gives `E_FAIL`, and lets the attribute decide again.
  HRESULT setAccessMode(WEMDicACCESSMODE mode);
  HRESULT setMandatory(bool isMandatory);

  // Target

  /// Only for an entry that is named as those of a default mask.
  HRESULT setSimpleTarget(NyxDicAttribute* attribute, int order);
  /// A stored name that the entry would derive anyway is dropped; any other stays for good.
  HRESULT setTarget(const NyxDicMask& mask, const NyxDicAttributeMask* attributeMask);

  /// The attribute mask or the simple attribute, whichever the entry points to; null when there is none.
  NyxDicObj* target() const;
  /// The attribute that is masked; null when there is none.
  NyxDicElement* getTargetElement() const;
  /// An entry that points straight to its attribute makes a new attribute mask at each call, which nobody else holds.
  QAVRef<NyxDicAttributeMask> getTarget(const NyxDicMask& mask) const;

  /// Whether its target has been removed since it was set.
  bool isTargetLost() const { return _target.isLost(); }
  /// Sets again the removed target from the element that now has its uuid. True once it has a target that is there.
  bool bindTargetAgain(const NyxDicMask& mask, const NyxDictionary& model);

  bool IsVolatile() const { return _isVolatile; }
  /// Whether the target carries the debug mark.
  bool IsTracked() const { return _isTracked; }

  // Name

  /// Derived as the naming mode says, once there is a target; else the stored name.
  NyxDicIdentificator getName(const NyxDicMask& mask) const;
  /// "DefaultUsingAttrMask_Class.attribute".
  NyxDicIdentificator getDUAMName(const NyxDicMask& mask) const;
  /// "Mask_attribute".
  NyxDicIdentificator getUAMName(const NyxDicMask& mask) const;
  bool isNameMatching(const NyxDicMask& mask, const NyxDicUsingAttributeMask& other) const;

  void dump(QAVOmxTextStream& stream, const NyxDicMask* mask) const;

 private:
  NyxDicLink<NyxDicObj> _target;
  NyxDicIdentificator fallback_Name;
  WEMDicSmartNaming naming_Format{};
  int _order = 0;
  std::optional<WEMDicACCESSMODE> _accessMode;
  std::optional<bool> _isMandatory;
  bool _isVolatile = false;
  bool _isTracked = false;
};

/// The entry's `dump`.
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicUsingAttributeMask& entry);
