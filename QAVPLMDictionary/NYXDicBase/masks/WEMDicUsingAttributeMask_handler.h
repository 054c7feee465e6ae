#pragma once

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"

/// A value that names one entry of a mask, for callers that keep many: unlike an interface object it costs no
/// allocation. It keeps the mask alive.
class WEMDicUsingAttributeMask_handler {
 public:
  WEMDicUsingAttributeMask_handler() = default;
  WEMDicUsingAttributeMask_handler(NyxDicMask* mask, int position);
  /// Names nothing when the interface is not one that a mask has handed out.
  WEMDicUsingAttributeMask_handler(const WEMIDicUsingAttributeMask* entry);

  /// A new interface object; null when the handle names nothing.
  QAVOmxSR<WEMIDicUsingAttributeMask> Ref() const;
  /// The masked attribute; null when there is none, or when it is volatile.
  QAVOmxSR<WEMIDicSimple> GetTargetSimple() const;

 private:
  QAVRef<NyxDicMask> _mask;
  int _position = 0;
};
