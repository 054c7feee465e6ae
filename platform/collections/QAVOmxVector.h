#pragma once

#include "platform/collections/QAVListVal.h"

/// The collection library's vector of objects: pointers, counted from 1, to objects that it does not own.
template <class T>
class QAVOmxVector : public QAVListVal<T*> {
 public:
  using QAVListVal<T*>::QAVListVal;
};
