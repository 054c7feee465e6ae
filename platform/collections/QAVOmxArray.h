#pragma once

#include "platform/collections/QAVListVal.h"

/// The collection library's array of values: a list, counted from 1, that overloads can tell from a `QAVListVal`.
template <class T>
class QAVOmxArray : public QAVListVal<T> {
 public:
  using QAVListVal<T>::QAVListVal;
};
