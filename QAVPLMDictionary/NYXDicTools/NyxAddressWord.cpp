#include "QAVPLMDictionary/NYXDicTools/NyxAddressWord.h"

#include "platform/system/QAVProcess.h"

std::uint64_t NyxAddressWord::pack(std::uintptr_t address, std::uint16_t high) {
  if ((address & ~kAddressMask) != 0) [[unlikely]]
    QAVTerminate("An address above 48 bits cannot be kept in the dictionary's tables");
  return address | std::uint64_t{high} << kAddressBits;
}
