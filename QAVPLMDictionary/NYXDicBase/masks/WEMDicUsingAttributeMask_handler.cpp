/*
 * Names a mask entry by its mask and position, and makes an interface object from the pair only on
 * demand. GetTargetSimple() goes through Ref(), so each call builds a new object for its lookup.
 */
#include "QAVPLMDictionary/NYXDicBase/masks/WEMDicUsingAttributeMask_handler.h"

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"

WEMDicUsingAttributeMask_handler::WEMDicUsingAttributeMask_handler(NyxDicMask* mask, int position)
    : _mask(QAVRef<NyxDicMask>::retain(mask)), _position(position) {}

WEMDicUsingAttributeMask_handler::WEMDicUsingAttributeMask_handler(const WEMIDicUsingAttributeMask* entry) {
  // When the cast gives nothing the defaults stay, a null mask and position 0, which Ref() answers
  // with null.
  if (const auto* known = NyxDicUsingAttributeMaskExt::from(entry)) *this = {known->mask(), known->position()};
}

QAVOmxSR<WEMIDicUsingAttributeMask> WEMDicUsingAttributeMask_handler::Ref() const {
  if (!_mask || _position == 0) return nullptr;
  return QAVMakeRef<NyxDicUsingAttributeMaskExt>(_mask.get(), _position);
}

QAVOmxSR<WEMIDicSimple> WEMDicUsingAttributeMask_handler::GetTargetSimple() const {
  QAVOmxSR<WEMIDicSimple> simple;
  if (const auto entry = Ref()) entry->GetTargetSimple(simple.out());
  return simple;
}
