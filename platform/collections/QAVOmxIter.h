#pragma once

#include <utility>
#include <vector>

/// One pass over objects. It keeps its own copy of the pointers, so their collection may change meanwhile; it does not
/// keep the objects alive.
template <class T>
class QAVOmxIter {
 public:
  using value_type = T*;
  using const_iterator = typename std::vector<T*>::const_iterator;

  QAVOmxIter() = default;
  explicit QAVOmxIter(std::vector<T*> objects) : _objects(std::move(objects)) {}

  /// The next object; null at the end.
  T* Next() { return empty() ? nullptr : _objects[_next++]; }

  /// These see what `Next` has not given yet, and consume nothing.
  const_iterator begin() const { return _objects.begin() + static_cast<std::ptrdiff_t>(_next); }
  const_iterator end() const { return _objects.end(); }
  std::size_t size() const { return _objects.size() - _next; }
  bool empty() const { return size() == 0; }

 private:
  std::vector<T*> _objects;
  std::size_t _next = 0;
};
