#pragma once

#include <cstddef>
#include <utility>

/// Holds one reference on an object that has `AddRef` and `Release`. Unlike `QAVHandle` it never queries, which suits
/// implementation objects. A raw pointer enters through `adopt` or `retain`, so each site says whose reference it is.
template <class T>
class QAVRef {
 public:
  QAVRef() = default;
  QAVRef(std::nullptr_t) {}
  QAVRef(const QAVRef& other) : QAVRef(retain(other._object)) {}
  QAVRef(QAVRef&& other) noexcept : _object(other.detach()) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> QAVRef(QAVRef<Derived> other) : _object(other.detach()) {}
  QAVRef& operator=(QAVRef other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~QAVRef() { reset(); }

  /// Takes over the caller's reference.
  static QAVRef adopt(T* object) {
    QAVRef ref;
    ref._object = object;
    return ref;
  }
  /// Takes a reference of its own.
  static QAVRef retain(T* object) {
    if (object) object->AddRef();
    return adopt(object);
  }

  /// Hands the reference to the caller, and becomes empty.
  [[nodiscard]] T* detach() { return std::exchange(_object, nullptr); }
  void reset() {
    if (T* object = detach()) object->Release();
  }
  /// Empties the pointer and gives its address, for an out-parameter that carries a reference.
  T** out() {
    reset();
    return &_object;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }

  friend bool operator==(const QAVRef& a, const QAVRef& b) { return a._object == b._object; }
  friend bool operator==(const QAVRef& a, const T* b) { return a._object == b; }
  friend bool operator==(const QAVRef& a, std::nullptr_t) { return a._object == nullptr; }

 private:
  T* _object = nullptr;
};

/// Creates an object and adopts the reference it is born with.
template <class T, class... Arguments>
QAVRef<T> QAVMakeRef(Arguments&&... arguments) {
  return QAVRef<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// The collection library's name for the same pointer.
template <class T>
using QAVOmxSR = QAVRef<T>;
