#pragma once

// Copies between the list types that the platform's libraries use. Pointers are copied; no reference is taken.

#include "platform/collections/QAVLists.h"
#include "platform/collections/QAVOmxArray.h"
#include "platform/collections/QAVOmxIter.h"
#include "platform/collections/QAVOmxVector.h"

/// Replaces the content of any list, array or vector by that of another.
template <class T>
QAVListVal<T>& operator<<(QAVListVal<T>& target, const QAVListVal<T>& source) {
  return target = source;
}

/// Appends what remains of an iteration.
template <class Base, class Object>
void Append(QAVListPtr<Base>& target, const QAVOmxIter<Object>& source) {
  for (Object* object : source) target.Append(object);
}

/// Replaces the content of a list by what remains of an iteration.
template <class Object>
QAVListPtr<Object>& operator<<(QAVListPtr<Object>& target, const QAVOmxIter<Object>& source) {
  target.RemoveAll();
  Append(target, source);
  return target;
}
