#include "platform/component/QAVCreateClassInstance.h"

#include <map>
#include <string>

#include "platform/component/QAVRef.h"

namespace {

/// Never destroyed, so that exit handlers can still create objects.
std::map<std::string, QAVClassFactory>& classFactories() {
  static auto& factories = *new std::map<std::string, QAVClassFactory>;
  return factories;
}

}  // namespace

bool QAVRegisterClass(std::string_view className, QAVClassFactory factory) {
  classFactories()[std::string(className)] = factory;
  return true;
}

HRESULT QAVCreateClassInstance(const char* className, IUnknown* outer, unsigned flags, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!className || outer || flags != 0) return E_INVALIDARG;
  const auto found = classFactories().find(className);
  if (found == classFactories().end() || !found->second) return E_FAIL;
  const auto object = QAVRef<QAVBaseUnknown>::adopt(found->second());
  return object ? object->QueryInterface(iid, out) : E_FAIL;
}
