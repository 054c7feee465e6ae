#include "platform/component/QAVForwarderRoom.h"

#include "platform/system/QAVOmxMemoryManager.h"

void* QAVForwarderRoom::allocate(std::size_t objectSize) {
  return static_cast<char*>(QAVOmxMemoryManager::Alloc(size + objectSize)) + size;
}

void QAVForwarderRoom::free(void* object, std::size_t objectSize) noexcept {
  if (object) QAVOmxMemoryManager::Free(before(object), size + objectSize);
}
