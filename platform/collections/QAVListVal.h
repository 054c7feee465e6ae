#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

/// An ordered list of values whose positions count from 1. An empty list allocates nothing.
template <class T>
class QAVListVal {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  QAVListVal() = default;
  QAVListVal(std::initializer_list<T> items) : _items(items) {}
  explicit QAVListVal(std::vector<T> items) : _items(std::move(items)) {}

  int Size() const { return static_cast<int>(_items.size()); }

  /// `position` must lie between 1 and `Size()`.
  T& operator[](int position) { return _items[indexOf(position)]; }
  const T& operator[](int position) const { return _items[indexOf(position)]; }

  void Append(const T& item) { _items.push_back(item); }
  void Append(T&& item) { _items.push_back(std::move(item)); }
  /// Appends every entry of a list, which may be this one.
  void Append(const QAVListVal& other) {
    for (std::size_t i = 0, count = other.size(); i < count; ++i) _items.push_back(other._items[i]);
  }
  /// Inserts so that the item gets that position; a position out of range means the nearer end.
  void InsertAt(int position, T item) {
    _items.insert(begin() + (std::clamp(position, 1, Size() + 1) - 1), std::move(item));
  }

  /// The first position of an item at or after `from`; 0 when it is absent.
  int Locate(const T& item, int from = 1) const {
    const auto found = std::find(begin() + (std::clamp(from, 1, Size() + 1) - 1), end(), item);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }

  /// Does nothing for a position out of range.
  void RemovePosition(int position) {
    if (position >= 1 && position <= Size()) _items.erase(begin() + (position - 1));
  }
  /// Removes the first occurrence of an item; gives the position it had, or 0.
  int RemoveValue(const T& item) {
    const int position = Locate(item);
    RemovePosition(position);
    return position;
  }
  void RemoveAll() { _items.clear(); }

  bool empty() const { return _items.empty(); }
  std::size_t size() const { return _items.size(); }
  void reserve(std::size_t count) { _items.reserve(count); }
  void push_back(T item) { _items.push_back(std::move(item)); }
  iterator begin() { return _items.begin(); }
  iterator end() { return _items.end(); }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }

  /// The entries themselves, counted from 0, for the standard algorithms.
  std::vector<T>& items() { return _items; }
  const std::vector<T>& items() const { return _items; }

  friend bool operator==(const QAVListVal& a, const QAVListVal& b) { return a._items == b._items; }

 private:
  std::size_t indexOf(int position) const {
    assert(position >= 1 && position <= Size());
    return static_cast<std::size_t>(position - 1);
  }

  std::vector<T> _items;
};
