#pragma once

#include <string_view>

#include "platform/component/HRESULT.h"

/// The families that business types belong to.
struct QAVHwoCoreTypeServices {
  enum class HwoCoreType {
    None = 0,
    Reference,
    Instance,
    RepReference,
    RepInstance,
    Port,
    Connection,
    Business,
    Relation
  };

  /// From the name of the type at the head of a family; `E_FAIL` and none for any other name.
  static HRESULT HwoCoreTypeFromString(std::string_view name, HwoCoreType& type);
};
