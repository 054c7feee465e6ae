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

  const_iterator begin() const { return _objects.begin(); }
  const_iterator end() const { return _objects.end(); }
  std::size_t size() const { return _objects.size(); }
  bool empty() const { return _objects.empty(); }

 private:
  std::vector<T*> _objects;
};
