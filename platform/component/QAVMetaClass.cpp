#include "platform/component/QAVMetaClass.h"

bool QAVMetaClass::IsAKindOf(const QAVMetaClass* other) const {
  for (const QAVMetaClass* meta = this; meta; meta = meta->_base) {
    if (meta == other) return true;
  }
  return false;
}

bool QAVMetaClass::IsAKindOf(std::string_view name) const {
  for (const QAVMetaClass* meta = this; meta; meta = meta->_base) {
    if (meta->_name == name) return true;
  }
  return false;
}
